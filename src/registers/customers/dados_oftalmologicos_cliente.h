#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class IVisaoCadClie;
class TCustomConnection;
struct TEstadoCadClie;

// What the ophthalmic tab asks of the form beyond its controls.
class IPortaDadosOftalmologicos {
public:
    virtual ~IPortaDadosOftalmologicos() = default;
    // "Localiza Fabricante", modal; code and name both empty when nothing
    // was chosen.
    virtual void PesquisarFabricante(QString& Codigo, QString& Nome) = 0;
    // "Cadastro de Fabricantes", not modal.
    virtual void AbrirCadastroFabricantes() = 0;
    // The picture-open dialog; empty when cancelled.
    virtual QString EscolherImagem() = 0;
};

// The customer register's tab "Dados Oftalmológicos" without the window:
// the customer's eye consultations kept in memory from the customer's show
// until its OK, their inclusion, change and deletion from the fields of the
// tab, the manufacturer look-ups, the print of one consultation and the
// branch logo it carries. Nothing reaches the database before the
// customer's save calls PGravaClienteOftalmologico inside its transaction.
// Works on the form's view, its shared state and the caller's connection
// (none owned).
class TDadosOftalmologicosCliente {
public:
    TDadosOftalmologicosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaDadosOftalmologicos& Porta,
                                TCustomConnection* Conexao);

    // The code consultations carry while the customer has none yet.
    static QString CodigoSemCliente() { return QStringLiteral("00000000"); }

    // "I" while a new consultation is typed, "A" while the selected one is
    // changed, "E" while one is deleted, empty otherwise.
    QString OpcaoConsulta;
    // A row of the grid was clicked (and loaded into the fields).
    bool ConsultaSelecionada = false;

    // The consultations as they stand in memory (columns in upper case).
    const QList<QVariantMap>& Consultas() const { return consultas_; }

    // The consultations of the code field's customer read again (pending
    // changes dropped) and shown in the grid.
    void PMostraDadosOftalmologicos();
    // The grid filled from memory, the fields disabled.
    void PMostraConsultasOftalmologicas();
    // No customer's consultations any more: the grid with one empty row.
    void PLimpaDadosOftalmologicos();
    // Every consultation and prescription field enabled or disabled.
    void PHabilitaCamposOftalmologicos(bool Sim);
    // The consultation of the grid's current row into the fields.
    void PMostraConsultaOftalmologica();
    // The fields into memory (a new row or the one of the key).
    void PGravaDadosOftalmologicos();
    // The consultation of the grid's current row taken out of memory.
    void PExcluiDadosOftalmologicos();
    // The customer's save, in its transaction: the consultations in memory
    // replace the stored ones of the customer, every one with that code.
    void PGravaClienteOftalmologico(const QString& CodCliente);
    // The fields emptied and the tab's buttons reset.
    void PLimpaCamposOftalmologicos();

    // The tab's events.
    void GridConsultasClick();
    void BtIncOftClick();
    void BtAltOftClick();
    void BtExcOftClick();
    void GravarOftClick();
    void BtCancelaOftalClick();
    void BtLongeFabricClick();
    void btPertoFabricClick();
    // The manufacturer code fields, far (Longe true) and near.
    void CodFabricEnter(bool Longe);
    void CodFabricChange(bool Longe);
    void CodFabricExit(bool Longe);
    // The manufacturer code checked and its name shown; false when the
    // field must be typed again.
    bool FVerificaFabricante(bool Longe);
    void PertoSaiExit();
    void PrismaChange();
    void PacienteExit();
    void ObsExit();
    // "Imprimir consulta": the consultation of the grid's current row
    // printed with the branch's logo.
    void ImprimirOftClick();
    // "Configurar logo para impressão.": the branch logo replaced.
    void BtImagemClick();

    // The consultation of that date ("dd/mm/yyyy") and patient in memory;
    // -1 when there is none.
    int Localizar(const QString& Data, const QString& Paciente) const;

private:
    QString codigo() const;
    void habilitarBotoes(bool Sim);
    void esvaziarCampos();
    bool dataVazia() const;

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaDadosOftalmologicos& porta_;
    TCustomConnection* conexao_;
    QList<QVariantMap> consultas_;
    // The code the consultations were read for, and the keys (date and
    // patient) stored then: the save replaces exactly those.
    QString codigoLido_;
    QList<QPair<QVariant, QString>> lidas_;
    // A consultation was saved or deleted in memory since they were read.
    bool alteradas_ = false;
};
