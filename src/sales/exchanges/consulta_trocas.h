#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <memory>

class TSQLConnection;
class TTroca_cab;

// "Consulta Trocas" as its engine sees it.
class IVisaoConsultaTrocas : public IVisaoControles {
public:
    // The frame's check (vCliente, vProduto) as on leaving its code with
    // Enter.
    virtual bool ValidaFrame(const QString& Frame) = 0;
    // The rows of gridTrocas: Código, Filial, Data, Cliente.
    virtual void MostrarTrocas(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaAtual() const = 0;
    virtual void Fechar(bool Ok) = 0;
};

// "Consulta Trocas": stored exchanges of every branch by period, customer
// and product; the one chosen is loaded with its items.
class TMotorConsultaTrocas {
public:
    TMotorConsultaTrocas(IVisaoConsultaTrocas& Visao, TSQLConnection* Conexao);
    ~TMotorConsultaTrocas();

    void FormShow();
    // The date checks, on leaving the field with Enter and in every search.
    bool edtDataIniExit();
    bool edtDataFimExit();
    void btnPesquisarClick();
    void btnCancelarClick();
    void btnOkClick();
    void gridTrocasDblClick();
    void btnSairClick();
    // Esc: "&Cancelar" while "&OK" is enabled, else "&Sair".
    void TeclaEsc();

    // The rows of the last search (IDTROCA, CODEMPRESA, DATA, CODCLIENTE,
    // CLIENTE); the list is closed when none.
    const QList<QVariantHash>& Trocas() const { return trocas_; }
    bool ListaAberta() const { return aberta_; }
    // The exchange "&OK" loaded (taken by the caller).
    std::unique_ptr<TTroca_cab> TomarTroca();

private:
    IVisaoConsultaTrocas& v_;
    TSQLConnection* conexao_;
    QList<QVariantHash> trocas_;
    bool aberta_ = false;
    std::unique_ptr<TTroca_cab> troca_;
};
