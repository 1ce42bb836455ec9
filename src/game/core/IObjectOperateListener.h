#pragma once
// A pooled object that wants to hear when it is taken from or put back into its pool.

class IObjectOperateListener {
public:
    virtual ~IObjectOperateListener() = default;
    virtual void OnObjectGet() = 0;
    virtual void OnObjectRecycle() = 0;
};
