#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QHash>
#include <QString>
#include <QVariant>

class IPortaCadClie;
class IVisaoCadClie;
class TChecagensCamposCliente;
class TChecagensFiscaisCliente;
class TContasFiliaisCliente;
class TContatosCliente;
class TSQLConnection;
struct TDadosCadClie;
struct TEstadoCadClie;

// What the record asks of the form beyond its named controls: the keys of
// its lookup combos, the item index of its plain combos and a caption in
// bold. The form implements it; engine tests record it.
class IPortaRegistroCliente {
public:
    virtual ~IPortaRegistroCliente() = default;
    // The key (code) a lookup combo shows the description of; an empty key
    // selects nothing.
    virtual void DefinirChave(const QString& Combo, const QString& Chave) = 0;
    // The item index of a combo (-1: nothing chosen).
    virtual int IndiceItem(const QString& Combo) const = 0;
    virtual void DefinirIndiceItem(const QString& Combo, int Indice) = 0;
    virtual void DefinirNegrito(const QString& Rotulo, bool Negrito) = 0;
};

// The customer record of the register: the stored CLIENTE row with its
// complement (COMPCLIE), its accounts per branch (COMPCLIENTE) and its
// contacts shown in every field, and every field copied back into the row
// the save writes. Also the record's own checks (customer type, e-mail) and
// whether the customer has a registration sheet. Works on the form's view,
// its shared state and the caller's connection (none owned); the contacts
// and the accounts per branch are kept by their own classes, which the
// record loads. Database errors reach the caller.
class TRegistroCliente {
public:
    TRegistroCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                     IPortaRegistroCliente& PortaRegistro, TSQLConnection* Conexao, TChecagensCamposCliente& Campos,
                     TChecagensFiscaisCliente& Fiscais, TContatosCliente& Contatos, TContasFiliaisCliente& Contas);

    // The code browsing or a search chose; PMostraDados reloads it.
    QString CodigoMostrar;
    // NF-e or NFS-e in use, as the form worked it out when it was created.
    bool UtilizaNFeNFSe = false;
    // CLIENTE has the credit-card columns (read when the record is built).
    bool UsaCartoes = false;

    // Held between a show and the save: the terms and forms released to the
    // customer, its product groups and its three fingerprint templates.
    QString PrazoPgtoLiberado;
    QString FormaPgtoLiberado;
    QString GruposProduto;
    QVariant Digital1;
    QVariant Digital2;
    QVariant Digital3;
    // The billing, delivery and NF-e postal codes as last shown.
    QString CepCobMostrado;
    QString CepEntMostrado;
    QString CepNfeMostrado;

    // Fills every field from the customer of CodigoMostrar (padded to 8);
    // no such customer leaves the fields as they are.
    void PMostraDados();
    // Every field into the row the save writes: in "I" with the columns an
    // inclusion alone writes, otherwise without them.
    void PGravaDados(TDadosCadClie& Dados) const;

    bool FValidaTipoCliente();
    bool FValidaEmail();
    // Whether FICHACADASTRAL holds a sheet of the customer: by CNPJ/CPF when
    // given, else by code. An installation without the table has none.
    bool FExisteFichaCadastral(const QString& CGCCPF, const QString& CodCliente);

    // The items of the regime and regime-detail combos, by index.
    static const QStringList& ItensRegime();
    static const QStringList& ItensDetalhe();

private:
    void mostraComplemento(const QString& Codigo);
    void mostraContas(const QString& Codigo);
    void mostraCidade(const QString& Codigo, const QString& Estado, const QString& Combo);
    void mostraLookup(const QString& Campo, const QString& Combo, const QString& Codigo);
    void mostraBotoes(const QString& Codigo);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaCadClie& porta_;
    IPortaRegistroCliente& portaRegistro_;
    TSQLConnection* conexao_;
    TChecagensCamposCliente& campos_;
    TChecagensFiscaisCliente& fiscais_;
    TContatosCliente& contatos_;
    TContasFiliaisCliente& contas_;
    mutable TConsultasClientes consultas_;
    // The row as last shown: what the copy writes back of the columns the
    // screen never sets, and the stored regime values.
    QHash<QString, QVariant> lido_;
};
