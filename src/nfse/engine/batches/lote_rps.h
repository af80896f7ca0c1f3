#pragma once

// The batches of RPS the NFS-e engine sends, and the RPS-to-NFS-e keys some
// city halls answer with. Each list owns its entries: deleting an entry, or
// clearing or freeing the list, frees it (and an RPS its lines).

#include "model/fiscal/emissao/obj_rps.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The RPS of one transmission, under one batch number.
class TObjLoteRPS {
public:
    // The RPS's index in the batch.
    int Add(std::unique_ptr<TObjRPS> RPS);
    int Count() const { return static_cast<int>(rps_.size()); }
    // Outside 0..Count()-1: the list's index error.
    TObjRPS& RPS(int Indice) const;
    void Delete(int Indice);
    void Clear() { rps_.clear(); }

    const QString& NumeroLote() const { return numeroLote_; }
    // Up to 15 characters: "Tamanho do campo \"Número Lote\" excedido".
    void SetNumeroLote(const QString& Valor);

private:
    std::vector<std::unique_ptr<TObjRPS>> rps_;
    QString numeroLote_;
};

// The RPS of an issue split into batches of at most MaxRPSPorLote.
class TColecaoObjLoteRPS {
public:
    // Appends the RPS to the first batch with room, or to a new batch at the
    // end; returns its index inside that batch. Numbers no batch.
    int AdicionaRPS(std::unique_ptr<TObjRPS> RPS);
    int Count() const { return static_cast<int>(lotes_.size()); }
    TObjLoteRPS& Lote(int Indice) const;
    int MaxRPSPorLote() const { return maxRPSPorLote_; }
    int TotalRPS() const;
    void Delete(int Indice);
    void Clear() { lotes_.clear(); }

private:
    std::vector<std::unique_ptr<TObjLoteRPS>> lotes_;
    const int maxRPSPorLote_ = 50;
};

// One key pair of an answer.
class TDadosRPSNFSe {
public:
    const QString& GetNumeroRPS() const { return numeroRPS_; }
    void SetNumeroRPS(const QString& Valor) { numeroRPS_ = Valor; }
    const QString& GetSerieRPS() const { return serieRPS_; }
    void SetSerieRPS(const QString& Valor) { serieRPS_ = Valor; }
    const QString& GetNumeroNFSe() const { return numeroNFSe_; }
    void SetNumeroNFSe(const QString& Valor) { numeroNFSe_ = Valor; }
    const QString& GetCodigoVerificacao() const { return codigoVerificacao_; }
    void SetCodigoVerificacao(const QString& Valor) { codigoVerificacao_ = Valor; }
    double GetValorCredito() const { return valorCredito_; }
    void SetValorCredito(double Valor) { valorCredito_ = Valor; }

private:
    QString numeroRPS_;
    QString serieRPS_;
    QString numeroNFSe_;
    QString codigoVerificacao_;
    double valorCredito_ = 0;
};

// An answer as a whole: its key pairs, whether it succeeded, its errors,
// warnings and protocol.
class TChaveRPSNFSeLista {
public:
    int Add(std::unique_ptr<TDadosRPSNFSe> Dados);
    int Count() const { return static_cast<int>(dados_.size()); }
    TDadosRPSNFSe& Item(int Indice) const;

    bool GetSucesso() const { return sucesso_; }
    void SetSucesso(bool Valor) { sucesso_ = Valor; }
    const QStringList& GetErros() const { return erros_; }
    void SetErros(const QStringList& Valor) { erros_ = Valor; }
    const QStringList& GetAlertas() const { return alertas_; }
    void SetAlertas(const QStringList& Valor) { alertas_ = Valor; }
    const QString& GetProtocolo() const { return protocolo_; }
    void SetProtocolo(const QString& Valor) { protocolo_ = Valor; }

private:
    std::vector<std::unique_ptr<TDadosRPSNFSe>> dados_;
    bool sucesso_ = false;
    QStringList erros_;
    QStringList alertas_;
    QString protocolo_;
};
