#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TMotorDigEmNf;
class TPrintFast;

// The volume-label window of the entry form as its engine sees it: the
// named controls of the panel PEtqVol, the grid GridNf read again from the
// engine's rows, and the window's closing.
class IVisaoEtiquetasVolume : public IVisaoControles {
public:
    virtual void AtualizarGrade() = 0;
    // The model list MostraEtq reads ModelosEtiqueta again.
    virtual void AtualizarModelos() = 0;
    virtual void Fechar() = 0;
};

// "Emissão de Etiquetas de Volume de NF": the issued invoices of the branch
// filtered by period, customer and number, marked in GridNf with their
// volume counts, and printed as labels, either on the standard model (one
// text label per volume, "1/3" ... "3/3") or through a custom label model
// whose stored SELECT decides the grid's columns. One object per opening of
// the window; the engine's form supplies the connection and the dialogs.
class TEtiquetasVolumeDigEmNf {
public:
    TEtiquetasVolumeDigEmNf(TMotorDigEmNf& Motor, IVisaoEtiquetasVolume& Visao);

    // GridNf: row 0 the headers, rows 1 on the invoices (column 0 the
    // mark "*"); ColCount columns are shown, a cell beyond them keeps data
    // of the row unseen (the standard model's customer in column 5); the
    // cell under the cursor.
    struct TGrade {
        QList<QStringList> Celulas{QStringList(), QStringList()};
        int ColCount = 5;
        int Linha = 1;
        int Coluna = 0;
        int Linhas() const { return static_cast<int>(Celulas.size()); }
        QString Celula(int C, int L) const;
        void DefinirCelula(int C, int L, const QString& Texto);
        void DefinirLinhas(int Quantas);
    };
    const TGrade& GridNf() const { return gridNf_; }
    // The cell under the cursor, as the window moves it.
    void DefinirCursorGrade(int Linha, int Coluna)
    {
        gridNf_.Linha = Linha;
        gridNf_.Coluna = Coluna;
    }
    // A cell's text as the clerk edited it.
    void DefinirCelulaGrade(int Coluna, int Linha, const QString& Texto)
    {
        gridNf_.DefinirCelula(Coluna, Linha, Texto);
    }
    // The last key pressed in the window, 0 on release.
    int UltimaTecla() const { return ultimaTecla_; }
    void DefinirUltimaTecla(int Tecla) { ultimaTecla_ = Tecla; }

    // The custom models (CODETIQ, NOME) of invoices, by name, and the
    // chosen model's row.
    struct TModelo {
        QString CodEtiq, Nome, Comando;
    };
    const QList<QPair<QString, QString>>& ModelosEtiqueta() const { return modelosEtiqueta_; }

    // --- the window (standard model) ---
    void BtEtqVolClick();
    void FEtqVolActivate();
    // Keys of the window: what the window does itself with a key the
    // engine does not take (Enter and Up move between controls).
    enum class TAcaoTecla { Nenhuma, ProximoControle, ControleAnterior };
    TAcaoTecla FEtqVolKeyDown(int Key, bool NaGrade, bool NaListaModelos);
    void FEtqVolKeyUp() { ultimaTecla_ = 0; }
    void BtLimparEtqClick();
    void BtMarcarEtqClick();
    bool CodClienteEtqExit2();
    void CodClienteEtqChange();
    bool DatainiExit2();
    bool DataFimExit2();
    void NumNfExit();
    void BtFiltrarClick();
    void BtSairEtqClick();
    void GridNfDblClick();
    void GridNfKeyDown(int Key);
    // A typed character a cell accepts: digits and backspace on a marked row.
    bool GridNfKeyPress(QChar Tecla) const;
    void BtEmiteEtqClick();

    // --- custom models ---
    void PModeloPersonalizado(bool Ativo);
    void rbEtqPersonClick();
    void rbEtqPadraoClick();
    void BtConfgEtqNfClick();
    void CodEtqonchange();
    void CodEtqChange();
    // True when the list is to drop down on its first entry.
    bool MostraEtqEnter() const;
    void MostraEtqClick(const QString& CodEtiq);
    void PCarregaModelosEtiqueta();
    void PLocalizaModeloEtiqueta();
    void PMontaColunasModelo();
    void PFiltraNotasModelo();
    void PImprimeEtiquetasModelo();
    void PLimpaLinhasGradeEtiquetas();
    bool FModeloInformado();
    bool FLinhaPreenchida(int Linha) const;

    // The standard labels of the marked rows on an engine already started.
    void PImprimeEtiquetasPadrao(TPrintFast& Motor);

private:
    bool personalizado() const;
    bool marcada(int Linha) const;
    void alternaMarca(int Linha);
    bool colunaEtiquetas() const;
    void cabecalhoPadrao();
    bool validaData(const QString& Controle, const QString& Outro, bool Inicial);
    void filtraNotasPadrao();

    TMotorDigEmNf& m_;
    IVisaoEtiquetasVolume& v_;
    TGrade gridNf_;
    int ultimaTecla_ = 0;
    QList<QPair<QString, QString>> modelosEtiqueta_;
    std::optional<TModelo> modeloAtual_;
};
