#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class IVisaoFormulasPrecos;
class TCustomConnection;
class TParafat;
class TSQLConnection;

// The three price-formula tabs of the billing parameters: the cost price
// (tab FormPC), the suggested sale price (FormPV) and the two cost prices
// without recoverable taxes, for real and for presumed profit (FormPSI).
// Each tab lists the variables its formulas may use, with a sample value
// the user types, and tests its formula over those samples; the formulas
// are kept upper-cased in PARAFAT. No widget: the screen answers through
// IVisaoFormulasPrecos.
class TFormulasPrecos {
public:
    enum TGrade { gCusto, gVenda, gSemImposto };
    // The memos of the third tab, by their tags.
    enum TMemoSemImposto { msNenhum = 0, msLucroReal = 1, msLucroPresumido = 2 };

    struct TVariavel {
        QString Nome;        // as written in formulas
        QString Utilizacao;  // its meaning, as the grid shows it
        bool Texto = false;  // handed to the formula as a text, else a number
    };

    // The variables of a grid, in its row order (row 1 first).
    static const QList<TVariavel>& Variaveis(TGrade Grade);
    // The control name of a grid ("gridvar", "GridVarPV", "GridVarPC_PSI").
    static QString NomeGrade(TGrade Grade);

    // Connexao reads the CST and CSOSN lists (the program's registered
    // connection when null); the view belongs to the screen.
    TFormulasPrecos(IVisaoFormulasPrecos& Visao, TSQLConnection* Conexao = nullptr);

    // --- Load and save ---

    // Fills the three grids, the memos from the stored row (none: empty),
    // the sale formula's counter, and opens the CST and CSOSN lists.
    void Carregar(const TParafat* Parafat);
    void PCarregaVariaveisPC();
    void PCarregaVariaveisPV();
    void PCarregaVariaveisPSI();
    // Writes the four formulas upper-cased on Conexao, inside the caller's
    // transaction there (none is begun).
    void Gravar(TCustomConnection* Conexao);

    // --- Memos ---

    // The change of the sale formula, and of both memos of the third tab:
    // the counter of the sale formula's characters left.
    void FormulaPVChange();
    // A memo of the third tab lost the focus.
    void memFormulaPC_LPExit(TMemoSemImposto Memo) { memoSemImposto_ = Memo; }
    // The third tab was shown: no memo of it lost the focus yet.
    void ReiniciarMemoSemImposto() { memoSemImposto_ = msNenhum; }
    TMemoSemImposto MemoSemImposto() const { return memoSemImposto_; }

    // --- Insertion into the formulas ---

    // Inserts Texto at the caret of the memo (a selection is kept), puts the
    // caret after it and focuses the memo.
    void InserirNaFormula(const QString& Memo, const QString& Texto);
    // An operator button of a tab, by its caption.
    void SpeedButton11Click(const QString& Legenda) { InserirNaFormula(QStringLiteral("FormulaPC"), Legenda); }
    void SpeedButton13Click(const QString& Legenda) { InserirNaFormula(QStringLiteral("FormulaPV"), Legenda); }
    void btnAbreParentLRClick(const QString& Legenda) { InserirNaFormula(QStringLiteral("memFormulaPC_LR"), Legenda); }
    void btnAbreParentLPClick(const QString& Legenda) { InserirNaFormula(QStringLiteral("memFormulaPC_LP"), Legenda); }
    void Label32Click();
    void Label34Click();
    void lblInfo2Click();
    void GridVarDblClick() { duploClique(gCusto); }
    void GridVarPVDblClick() { duploClique(gVenda); }
    void GridVarPC_PSIDblClick() { duploClique(gSemImposto); }

    // --- Grid editing ---

    // Whether the cell may be edited (only "Valor").
    static bool PodeEditar(int Coluna) { return Coluna == 2; }
    // Whether a character typed on a row of the grid passes.
    static bool AceitaCaractere(TGrade Grade, int Linha, QChar Caractere);
    // Enter on the grid: checks the sample of the current row when the
    // current column is "Valor".
    void GradeEnter(TGrade Grade);

    // --- Tests ---

    void BtCalcClick();
    void BtCalcSugestaoClick();
    void btnCalcLucroRealClick() { PCalculaPrecoSemImposto(QStringLiteral("edtSugestPrecoLR"), msLucroReal); }
    void btnCalcLucroPresumidoClick()
    {
        PCalculaPrecoSemImposto(QStringLiteral("edtSugestPrecoLP"), msLucroPresumido);
    }
    void PCalculaPrecoSemImposto(const QString& Resultado, TMemoSemImposto Memo);

    double FCalculaFormulaPC();
    double FCalculaFormulaPV();
    double FCalculaFormulaPSI(TMemoSemImposto Memo);
    // The item's share of the invoice the last test computed (a fraction).
    double PercRateio() const { return percRateio_; }

    // --- Checks ---

    bool FExisteCST(const QString& Codigo) const;
    bool FExisteCSOSN(const QString& Codigo) const;
    static bool FUFValida(const QString& Texto);
    bool FFormulaSemVariavelICMS() const;

    // --- Switches of the same settings ---

    void CalcPrecoVendaClick();
    void AtualizarPVClick();
    void chkCalcPcoMarkupClick();
    void chkCalculaLucroAlterarSugestaoClick();
    void btnFormulaMarkupClick();
    void DecimaisprecocustoChange();

private:
    void carregarGrade(TGrade Grade);
    void duploClique(TGrade Grade);
    bool preencherVazio(TGrade Grade);
    void lerAmostras(TGrade Grade);
    double amostra(const QString& Nome) const;
    double avaliar(TGrade Grade, const QString& Memo, const QString& Aba, const QString& MensagemVazia);
    void calcularRateio(TGrade Grade);
    void mostrarResultado(const QString& Campo, double (TFormulasPrecos::*Teste)());
    bool aceitaTexto(TGrade Grade, const QString& Nome, const QString& Valor, QString& Mensagem,
                     bool& Alerta, bool& Avanca) const;

    IVisaoFormulasPrecos& v_;
    TSQLConnection* conexao_;
    QHash<QString, QString> textos_;   // samples of the text variables, by upper-cased name
    QHash<QString, double> numeros_;   // samples of the number variables, by upper-cased name
    double percRateio_ = 0;
    TMemoSemImposto memoSemImposto_ = msNenhum;
    bool listasAbertas_ = false;
    QStringList cst_;
    QStringList csosn_;
};
