#pragma once

#include <QString>
#include <memory>
#include <vector>

// One CIDADES row: a city by its five-digit code, with its IBGE code.
class TCidades {
public:
    const QString& GetCodcidade() const { return codcidade_; }
    void SetCodcidade(const QString& Valor) { codcidade_ = Valor; }
    const QString& GetCidade() const { return cidade_; }
    void SetCidade(const QString& Valor) { cidade_ = Valor; }
    const QString& GetEstado() const { return estado_; }
    void SetEstado(const QString& Valor) { estado_ = Valor; }
    const QString& GetCodmunicipio() const { return codmunicipio_; }
    void SetCodmunicipio(const QString& Valor) { codmunicipio_ = Valor; }
    const QString& GetCodsiafi() const { return codsiafi_; }
    void SetCodsiafi(const QString& Valor) { codsiafi_ = Valor; }

    // IRRF withholding rates (percent) on services and on products.
    double AliqIRRF = 0;
    double AliqIRRFProd = 0;

private:
    QString codcidade_;
    QString cidade_;
    QString estado_;
    QString codmunicipio_;
    QString codsiafi_;
};

// The cities a lookup returned; the list owns them.
class TColCidades {
public:
    TCidades* GetItem(int Indice) const { return itens_.at(static_cast<size_t>(Indice)).get(); }
    void Adiciona(std::unique_ptr<TCidades> Item) { itens_.push_back(std::move(Item)); }
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    std::vector<std::unique_ptr<TCidades>> itens_;
};
