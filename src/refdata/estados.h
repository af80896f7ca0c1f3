#pragma once

#include <QString>
#include <memory>
#include <vector>

// One ESTADOS row: a state (UF) with the ICMS figures the tax engine reads.
class TEstados {
public:
    const QString& GetEstado() const { return estado_; }
    void SetEstado(const QString& Valor) { estado_ = Valor; }
    double GetAliqicm() const { return aliqicm_; }
    void SetAliqicm(double Valor) { aliqicm_ = Valor; }

    double AliqIcmsST = 0;
    double BaseIcmsST = 0;
    double Mva = 0;
    int UsaConvenioICMS5291 = 0;
    // The item discount comes off the tax-substitution base.
    bool DescBaseIcmsST = false;
    // The item discount comes off the ICMS base.
    bool DescAbateIcms = false;

private:
    QString estado_;
    double aliqicm_ = 0;
};

// The states a lookup returned; the list owns them.
class TColEstados {
public:
    TEstados* GetItem(int Indice) const { return itens_.at(static_cast<size_t>(Indice)).get(); }
    void Adiciona(std::unique_ptr<TEstados> Item) { itens_.push_back(std::move(Item)); }
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    std::vector<std::unique_ptr<TEstados>> itens_;
};
