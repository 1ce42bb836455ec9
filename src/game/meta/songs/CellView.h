#pragma once
// A cell view of the song list: the entry it shows and that entry's index.

#include "game/meta/songs/SongCell.h"
#include "game/meta/songs/SongRecords.h"

class CellView : public SongCell {
public:
    Data* _data = nullptr;
    int _index = 0;

    virtual void SetData(Data& data, int index) {
        _data = &data;
        _index = index;
    }
};
