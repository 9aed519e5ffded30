#pragma once
/// An integer search tree node that counts how many of its kind are alive, to show that a
/// tree is released.

#include "tree/suchbaum.h"

#include <initializer_list>
#include <memory>
#include <string>

class TZaehlknoten final : public TSuchBaum {
public:
    explicit TZaehlknoten(int zahl) : zahl(zahl) { ++Lebend(); }
    ~TZaehlknoten() override { --Lebend(); }

    static int& Lebend()
    {
        static int anzahl = 0;
        return anzahl;
    }

    std::string AlsText() const override { return std::to_string(zahl); }
    bool Gleich(const TSuchBaum& andere) const override
    {
        return static_cast<const TZaehlknoten&>(andere).zahl == zahl;
    }
    bool GroesserAls(const TSuchBaum& andere) const override
    {
        return static_cast<const TZaehlknoten&>(andere).zahl < zahl;
    }

private:
    int zahl;
};

/// Inserts counting nodes with these keys into `baum`.
inline void FuelleMitZaehlknoten(std::unique_ptr<TSuchBaum>& baum,
                                 std::initializer_list<int> schluessel)
{
    for (const int s : schluessel) {
        bool vorhanden = false;
        baum = Einfuegen(std::move(baum),
                         std::unique_ptr<TSuchBaum>(std::make_unique<TZaehlknoten>(s)), vorhanden);
    }
}
