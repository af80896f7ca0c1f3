#pragma once

#include "registers/customers/topicos_ficha_cadastral.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class IVisaoFichaCadastral;
class TCustomConnection;
struct TEstadoFichaCadastral;

// The registration sheet's storage: the sheets open on the screen (each a
// row of FICHACADASTRAL kept here as column -> value, the current one being
// the sheet typed), copied to and from the screen's controls, the customer
// a sheet imports from CLIENTE or creates there, the save and the deletion.
// A save runs in one transaction: the customer it creates, its NCLIENTE
// counter and the sheet (numbered then) are kept or undone together.
class TArmazenamentoFichaCadastral : public IArmazenamentoFichaCadastral {
public:
    TArmazenamentoFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                                 TCustomConnection* Conexao);

    void PNovaFicha() override;
    bool AbrirFichasCliente(const QString& CodCliente) override;
    bool AbrirFichasCgcCpf(const QString& CgcCpf, const QString& CodCliente) override;
    void VincularCliente(const QString& CodCliente) override;
    void PAtribuiCampos() override;
    bool TemFicha() const override;
    void EditarFicha() override;
    void FecharFichas() override;

    bool Pesquisar(const QString& Prefixo) override;
    QList<QStringList> LinhasPesquisa() const override;
    void SelecionarLinhaPesquisa(int Linha) override;

    void ImportarCliente() override;
    bool Gravar() override;
    void PExcluiFicha() override;

    // Whether a customer with a code matches every argument that is not
    // empty (false without asking when both are).
    bool FClienteCadastrado(const QString& CodCliente, const QString& CgcCpf);
    // The customer row read for the typed CPF/CNPJ copied into the new
    // sheet and its boxes.
    void PPegaDadosCliente(const QVariantHash& Cliente);

    // The sheet being typed (or shown), by column; empty without one.
    QHash<QString, QVariant> Ficha() const;

    // The items of the customer's document list and marital-status list,
    // and the joint debtor's document and marital-status options, in the
    // order their codes give.
    static const QStringList& ItensDocumentoCli();
    static const QStringList& ItensEstadoCivilCli();
    static const QStringList& OpcoesDocumentoDev();
    static const QStringList& OpcoesEstadoCivilDev();

private:
    // The city look-ups filled for the states the boxes hold.
    void carregarCidades();
    // The controls' values written over the sheet (what OK copies).
    void copiarDaTela(QHash<QString, QVariant>& F) const;
    // The customer's code for the sheet: the customer of the typed CPF/CNPJ,
    // created (with the counter raised) when there is none.
    QString FCadastraCliente(const QHash<QString, QVariant>& F);
    // The customer's columns the sheet writes: PESSOA_FJ, and the shared
    // data when the customer's CGCCPF equals CgcCpfAnterior; in inclusion
    // the billing and delivery addresses too.
    QHash<QString, QVariant> PPegaDadosFicha(const QString& CgcCpfCliente, const QHash<QString, QVariant>& F,
                                             bool Inclusao) const;
    // The sheet written into its customer (alteration); false when the
    // customer is not found.
    bool SubmeteAlterCliente(const QHash<QString, QVariant>& F);
    QHash<QString, QVariant>* atual();
    const QHash<QString, QVariant>* atual() const;

    IVisaoFichaCadastral& visaoFicha_;
    TEstadoFichaCadastral& estado_;
    TCustomConnection* conexao_;

    // The sheets open, the current one, and whether it is new or in edit.
    QList<QHash<QString, QVariant>> fichas_;
    int corrente_ = -1;
    bool nova_ = false;
    bool editando_ = false;
    // The code the customer register linked the new sheet to.
    QString codigoDoCadastro_;
    QList<QStringList> linhasPesquisa_;
};
