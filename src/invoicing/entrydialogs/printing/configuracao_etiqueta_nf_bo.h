#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

// The label dialogs another folder offers the layout editor: the search of
// stored layouts ("Pesquisa de Etiquetas") of one kind, answering the code
// chosen (empty: none), and the settings of one printed field under its
// caption. Registered at start-up; until then each raises "Rotina não
// implementada!".
class IDialogosEtiqueta {
public:
    virtual ~IDialogosEtiqueta() = default;
    virtual QString PesquisaEtiqueta(const QString& Tabela) = 0;
    // QuebraLinha: "Não Quebra Linha" is offered; Codificacao: the column is
    // a number, so its coding group is offered.
    virtual void ConfiguraCampo(const QString& CodEtiq, const QString& Campo, const QString& Titulo,
                                bool QuebraLinha, bool Codificacao) = 0;
};

// A label layout of invoices (CONFIGETIQUETA with TABELA "N"): the fields
// printed, in order, kept as the SELECT command that the label printing
// runs, and the page geometry, font, mask and bar code of the labels.
struct TEtiquetaNF {
    QString CodEtiq;
    QString Nome;
    QStringList Campos;  // "TABLE.COLUMN", in print order
    double MargemLateral = 0.10;
    double MargemSuperior = 0.20;
    double Largura = 5;
    double Altura = 2;
    int Linha = 16;
    int Coluna = 5;
    QString Mascara = QStringLiteral("###,##0.00");
    int Fonte = 7;
    int TamanhoTexto = 4;
    double LarguraCodBarra = 0.020;
    double AlturaCodBarra = 0.700;
    bool UsaCodBarra = false;
    int CampoUsaCodBarra = -1;
    bool UsaRotulo = false;
    QString Rotulo;
    int Modelo = 0;
};

// The rules of the invoice label layout editor. The print list takes only
// columns of the five tables a label reads (NFSAIDC, TRANSPT, CLIENTE,
// CIDADES, FILIAIS) as the database catalogue lists them, so the command
// written is built from catalogue names only; reading a command back keeps
// only such entries. Refusals are shown as warnings and answered false.
class TConfiguracaoEtiquetaNFBO {
public:
    explicit TConfiguracaoEtiquetaNFBO(TSQLConnection* Conexao);

    static const QStringList& Tabelas();
    // The columns of one of the five tables in the table's order; empty for
    // any other name.
    QStringList ColunasDaTabela(const QString& Tabela) const;
    // Whether a print-list entry ("TABLE.COLUMN") is a column of the five
    // tables stored as an integer or floating-point number.
    bool CampoNumerico(const QString& Campo) const;

    // The print list: add (at most 50), remove, move one place.
    bool AdicionaCampo(QStringList& Lista, const QString& Tabela, const QString& Coluna) const;
    bool RemoveCampo(QStringList& Lista, int Indice) const;
    bool MoveCampo(QStringList& Lista, int Indice, int Passo) const;

    static QString MontaComando(const QStringList& Campos);
    // The entries of a stored command that name a catalogue column of the
    // five tables.
    QStringList CamposDoComando(const QString& Comando) const;

    // "001" when the table is empty, else the highest code + 1 (every kind).
    QString ProximoCodigo() const;
    // The layout of that code (left-padded to 3 digits); nothing when there
    // is none.
    std::optional<TEtiquetaNF> Carrega(const QString& Codigo) const;
    // Inserts (Nova) or updates the layout in one transaction; a new one
    // gets the next code. Entries that name no catalogue column of the five
    // tables are dropped first. False, with the message shown, on refusal
    // (no field, no name, a command that does not run) or failure (nothing
    // written).
    bool Grava(TEtiquetaNF& Etiqueta, bool Nova);
    bool Exclui(const QString& Codigo);
    // The page, font, bar code and caption settings of a stored layout
    // alone (neither its name nor its command), in one transaction.
    void GravaParametros(const TEtiquetaNF& Etiqueta);

private:
    bool colunaValida(const QString& Tabela, const QString& Coluna) const;
    QStringList camposValidos(const QStringList& Entradas) const;

    TSQLConnection* conexao_;
};
