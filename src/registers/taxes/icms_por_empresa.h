#pragma once

#include <QString>
#include <memory>
#include <vector>

// The ICMS of a product in one branch (a TRIBUTACAOICMSEMPRESA row): rates
// in percent, "S"/"N" for ICMS substitution, the branch's own fiscal
// classification (may be empty). NomeEmpresa and CodNbm are read for
// display only: the branch's name and the classification's NBM code.
class TIcmsPorEmpresa {
public:
    const QString& CodEmpresa() const { return codEmpresa_; }
    const QString& CodProd() const { return codProd_; }
    double AliqIcms() const { return aliqIcms_; }
    double BaseIcms() const { return baseIcms_; }
    double AliqIcmsEcf() const { return aliqIcmsEcf_; }
    const QString& Substrib() const { return substrib_; }
    const QString& CodClasFis() const { return codClasFis_; }
    const QString& NomeEmpresa() const { return nomeEmpresa_; }
    const QString& CodNbm() const { return codNbm_; }

    void SetCodEmpresa(const QString& Valor) { codEmpresa_ = Valor; }
    void SetCodProd(const QString& Valor) { codProd_ = Valor; }
    void SetAliqIcms(double Valor) { aliqIcms_ = Valor; }
    void SetBaseIcms(double Valor) { baseIcms_ = Valor; }
    void SetAliqIcmsEcf(double Valor) { aliqIcmsEcf_ = Valor; }
    void SetSubstrib(const QString& Valor) { substrib_ = Valor; }
    void SetCodClasFis(const QString& Valor) { codClasFis_ = Valor; }
    void SetNomeEmpresa(const QString& Valor) { nomeEmpresa_ = Valor; }
    void SetCodNbm(const QString& Valor) { codNbm_ = Valor; }

private:
    QString codEmpresa_;
    QString codProd_;
    double aliqIcms_ = 0;
    double baseIcms_ = 0;
    double aliqIcmsEcf_ = 0;
    QString substrib_;
    QString codClasFis_;
    QString nomeEmpresa_;
    QString codNbm_;
};

// A product's ICMS rows per branch; the list owns its entries.
class TColTributIcmsEmpresa {
public:
    void Adicionar(TIcmsPorEmpresa* Item) { itens_.emplace_back(Item); }
    void Limpar() { itens_.clear(); }
    int Count() const { return static_cast<int>(itens_.size()); }
    TIcmsPorEmpresa& operator[](int Indice) const { return *itens_[static_cast<size_t>(Indice)]; }

private:
    std::vector<std::unique_ptr<TIcmsPorEmpresa>> itens_;
};
