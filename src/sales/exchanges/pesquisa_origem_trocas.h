#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class TClientDataSet;
class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The origin-document search of the tab "Com Documen&to de Origem": its filters, the documents found and the items of the current one.
class TPesquisaOrigemTrocas {
public:
    explicit TPesquisaOrigemTrocas(TMotorLancamentoTrocas& Motor);
    ~TPesquisaOrigemTrocas();

    // --- called by the other topics
    // "Localizar &Documento(s)".
    void PLocalizaDocumentos();
    // The filters back to their defaults, the lists closed and the choices
    // of an "I&ncluir todos" run forgotten.
    void PLimpaComOrigem();
    // The document list holding only the document of that origin code
    // (all types, exchanged documents too), for the alteration of a line
    // of a stored or built exchange; the items follow its current row.
    void PAbreDocumentoOrigem(const QString& CodDocumento);

    // --- the tab's events
    void btnLocalizarDoctosClick() { PLocalizaDocumentos(); }
    void btnLimparComOrigClick();
    // Leaving the dates, the document code or the serial number: checked
    // or padded only when Enter was pressed.
    void edtDtIniExit();
    void edtDtFimExit();
    void edtDoctoExit();
    // A column title clicked: the list ordered by that field.
    void grdCabecDoctoTitleClick(const QString& Campo);
    void grdItensDoctoTitleClick(const QString& Campo);

    bool FValidaDataInicial();
    bool FValidaDataFinal();
    // The ticked types among 51, 56, 65 and 55, in that order, each quoted
    // and separated by commas; empty when none is ticked.
    QString FTiposSelecionados() const;

    // How a row of the item list is painted.
    enum class TCorItem { Normal, Servico, SemSaldo, TrocaParcial, PrecoPromocional };
    TCorItem PCorItemDocto(int Linha) const;

    // The items of the current document row read into cdsItens (kept in
    // memory per document while the list is open, so that the quantities
    // taken stay lowered when the clerk comes back to a document).
    void PAbreItensDocumento();

private:
    QStringList tiposMarcados() const;
    QString chaveDocumentoAtual() const;
    void guardaItensAtuais();
    void fechaListas();
    void abreDocumentos(const TCondicaoSQL& Documentos, const TCondicaoSQL& Itens);
    QDate dataDoCampo(const QString& Controle) const;

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
    // The item statement of the last search, and the items of each document
    // already shown, by branch, type and code.
    TCondicaoSQL sqlItens_;
    QString documentoDosItens_;
    QHash<QString, std::vector<QVariantList>> itensGuardados_;
    bool carregando_ = false;
    QMetaObject::Connection cursorCabec_;
};
