#pragma once

#include <QList>
#include <QString>

class IVisaoCadMetaVend;
class TCustomConnection;

// One row of the goals grid, in memory until OK.
struct TLinhaMetaVend {
    // "S" marked, "N" or empty not marked.
    QString Marcador = QStringLiteral("N");
    // "MM/AAAA".
    QString MesAno;
    double Meta = 0;
    double Base = 0;

    bool Marcada() const { return Marcador == QStringLiteral("S"); }
};

// The goals per seller and month "Cadastro de Metas Por Vendedor" without
// its window: one seller's months in a grid, each a goal in money and a
// base percentage, checked as typed, saved whole at OK and deleted by
// marking.
class TMotorCadMetaVend {
public:
    static constexpr const char* kTitulo = "Cadastro de Metas Por Vendedor";
    static constexpr const char* kNomeForm = "FrmCadMetaVend";

    // The grid's columns.
    enum Coluna { ColMarcador = 0, ColMesAno = 1, ColMeta = 2, ColBase = 3 };
    static constexpr double kMaximoMeta = 1000000;
    static constexpr double kMaximoBase = 100;

    TMotorCadMetaVend(IVisaoCadMetaVend& Visao, TCustomConnection* Conexao);

    const QList<TLinhaMetaVend>& Linhas() const { return linhas_; }
    QString CodVendedor() const { return codVendedor_; }

    // The seller taken once, the grid loaded.
    void FormCreate(const QString& CodVendedor, const QString& Nome);
    void FormShow();

    void PCarregaMetas(const QString& CodVendedor);
    void PAtualizaGrid();

    // A row appended at the end, its base from the base edit or 100.
    void BtIncClick();
    void cbBaseMetaClick();

    // A cell's text set by the user: checked, stored or refused.
    void DefinirTexto(int Linha, int Coluna, const QString& Texto);
    // The text a cell shows, and the one its editor starts from.
    QString TextoCelula(int Linha, int Coluna) const;
    QString TextoEdicao(int Linha, int Coluna) const;

    // The row's mark toggled; Exclusão and OK follow whether a row is
    // marked.
    void PInverteMarcador(int Linha);
    bool FExisteMarcado() const;
    // The Delete key: the row marked and Exclusão run at once.
    void TeclaDelete(int Linha);

    bool FValidaDados();
    void BtOkClick();
    void BtExcClick();
    void BtSairClick();

private:
    void FGravaMetas();
    void FExcluiMarcados();
    void botoesPelaMarca();

    IVisaoCadMetaVend& visao_;
    TCustomConnection* conexao_;
    QString codVendedor_;
    QList<TLinhaMetaVend> linhas_;
};
