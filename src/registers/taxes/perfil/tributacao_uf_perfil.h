#pragma once

#include "registers/taxes/perfil/contexto_tributacao_perfil.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TColPerfilimposto_tributacao_uf;

// The grid's columns, in the order they are shown.
enum class TColunaUF {
    UF,
    CST,
    CSOSN,
    CFOP,
    AliquotaICMS,
    BaseICMS,
    AliquotaST,
    BaseST,
    MVAST,
    AliquotaFCP,
    AliquotaFCPST,
    MostraMotivoDesoneracao,
};
constexpr int kColunasUF = 12;

// One state's row of the grid. Cells hold the text typed: a blank cell and
// a zero are different things.
struct TLinhaTributacaoUF {
    QString UF;
    QString CST;
    QString CSOSN;
    QString CFOP;
    QString AliquotaICMS;
    QString BaseICMS;
    QString AliquotaST;
    QString BaseST;
    QString MVAST;
    QString AliquotaFCP;
    QString AliquotaFCPST;
    QString Definido;
    int MotivoDesoneracao = 0;
};

// One stored state row of a taxation, kept in memory until the profile is
// saved.
struct TLinhaTributacaoUFArmazenada {
    int INDEX = 0;
    int ID_Tributacao = 0;
    QString UF;
    QString CST;
    QString CSOSN;
    QString CFOP;
    double AliquotaICMS = 0;
    double BaseICMS = 0;
    double AliquotaST = 0;
    double BaseST = 0;
    double MVAST = 0;
    double AliquotaFCP = 0;
    double AliquotaFCPST = 0;
    QString TipoTributacao;
    int MotivoDesoneracao = 0;
};

// A relief reason of the "Motivo Desoneração" column.
struct TMotivoDesoneracaoUF {
    int Codigo = 0;
    QString Descricao;
    QString CSTs;
};

// What the per-state engine asks of the grid's panel.
class IVisaoTributacaoUF {
public:
    virtual ~IVisaoTributacaoUF() = default;
    // The rows changed: repaint them.
    virtual void AtualizarGrade() = 0;
    // Moves the grid's current cell.
    virtual void PosicionarGrade(int Linha, TColunaUF Coluna) = 0;
    virtual void FocarGrade() = 0;
    // Brings the tab "Tributações" (the one holding the grid) forward.
    virtual void MostrarAbaTributacoes() = 0;
    // Opens the drop-down list of the current relief-reason cell.
    virtual void AbrirListaMotivos() = 0;
};

// The taxation per state (UF) of the tax-profile screen: the 27 rows of the
// grid of the taxation being edited, their field checks and defaults, the
// completeness check of a confirmation, and the store of every taxation's
// state rows until the profile is saved. It shows its messages itself
// (warnings); it never writes the database.
//
// How the host (the tax-profile form) drives it:
// - at creation: DefinirContexto (the profile mode, taxation sub-mode,
//   selected regime, over-sub-limit flag, entry/exit kind flags, CFOPs of
//   the marked operation types, marked branches' states, current taxation
//   id), then PCarregaMotivosDesoneracao; the grid holds its 27 states
//   from the start (PCriaEstados runs in the constructor);
// - loading a profile: LimparArmazenadas, then CarregaDoModelo for each
//   taxation read from the database;
// - showing a taxation: LimparGrade, then PMostraTributacaoUF(its id);
// - confirming a taxation: FValidaTributacaoUF (false: stop, the message
//   was shown and the grid sits on the faulty state), then
//   PGravaTributacaoUF (current id from the context);
// - deleting a taxation: ExcluiTributacao(id);
// - clearing the screen: LimparGrade (and LimparArmazenadas);
// - saving the profile: for each taxation, PreencheLinhasModelo(id,
//   profile code or 0) and hand the rows to the taxation model
//   (TPerfilimposto_tributacao::SetTributacoesUF).
class TTributacaoUFPerfil {
public:
    explicit TTributacaoUFPerfil(IVisaoTributacaoUF* Visao = nullptr);
    ~TTributacaoUFPerfil();

    void DefinirVisao(IVisaoTributacaoUF* Visao) { visao_ = Visao; }
    void DefinirContexto(TFonteContextoTributacao Fonte) { contexto_ = std::move(Fonte); }
    TContextoTributacaoPerfil Contexto() const;

    // --- The grid -------------------------------------------------------

    // The 27 states in alphabetical order, every cell blank.
    void PCriaEstados();
    // The relief reasons: row 0 (blank) and every registered reason.
    void PCarregaMotivosDesoneracao();

    int QuantidadeLinhas() const { return static_cast<int>(linhas_.size()); }
    const TLinhaTributacaoUF& Linha(int Indice) const { return linhas_.at(Indice); }
    // The index of a state's row, -1 when none.
    int LinhaDaUF(const QString& UF) const;
    // A cell's text as the grid shows it (the reason's description in the
    // reason column).
    QString Celula(int Linha, TColunaUF Coluna) const;
    // Whether the cell may be edited now: only while a profile and a
    // taxation are being included or altered, never the UF column; the
    // CST and CSOSN columns by PDefineColunasCSTCSOSN; the reason column
    // only with a CST in the row.
    bool ColunaEditavel(int Linha, TColunaUF Coluna) const;
    // Which of CST and CSOSN are editable for the marked operation types
    // and the regime.
    void PDefineColunasCSTCSOSN(bool& CSTEditavel, bool& CSOSNEditavel) const;

    // A value typed into a cell: runs the column's check (below) and, when
    // accepted, keeps it. False when refused (the cell then is emptied).
    bool AlteraCelula(int Linha, TColunaUF Coluna, const QString& Texto);
    // The relief reason chosen in the drop-down of a row.
    void DefinirMotivo(int Linha, int Codigo);

    // Entering a column of a row (remembers the CST on entering the CST
    // column; opens the reasons on the reason column).
    void dbgTributacaoPorUFColEnter(int Linha, TColunaUF Coluna);
    // Leaving a column (the CST column's defaults by PAjustaBasePorCST).
    void dbgTributacaoPorUFColExit(int Linha, TColunaUF Coluna);
    // A click on a cell: the reasons of the reason column.
    void dbgTributacaoPorUFCellClick(int Linha, TColunaUF Coluna);
    // The grid accepts a typed character only when it is Backspace, ",",
    // "-" or a digit.
    static bool dbgTributacaoPorUFKeyPress(QChar Tecla);

    // The reasons offered for a row: code 0 and those whose CSTs hold
    // characters 2 and 3 of the row's trimmed CST.
    QList<TMotivoDesoneracaoUF> MotivosDaLinha(int Linha) const;
    const QList<TMotivoDesoneracaoUF>& Motivos() const { return motivos_; }

    // The field checks, each on the new text of its cell. False: refused
    // (the message was shown, the cell emptied).
    bool cdsTributacaoUFCSTValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFCSOSNValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFCFOPValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFAliquotaICMSValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFBaseICMSValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFAliquotaSTValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFBaseSTValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFMVASTValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFAliquotaFCPValidate(int Linha, const QString& Texto);
    bool cdsTributacaoUFAliquotaFCPSTValidate(int Linha, const QString& Texto);
    // A changed CST resets the row's reason when it differs from the CST
    // remembered on entering the column.
    void cdsTributacaoUFCSTChange(int Linha);
    // The defaults of a CST on leaving its column (profile mode 2 only).
    void PAjustaBasePorCST(int Linha);

    // The CFOP is one of the marked operation types' CFOPs; otherwise the
    // message text in Mensagem.
    bool FValidaCFOPOperacoes(const QString& Cfop, QString& Mensagem) const;

    // --- Confirmation and the store ---------------------------------------

    // The completeness check of a taxation's confirmation.
    bool FValidaTributacaoUF();
    // The last completeness check found a tax fault (the host's tax
    // failure flag).
    bool FalhaImposto() const { return falhaImposto_; }
    // The grid into the store for the context's current taxation, or for
    // the one named.
    void PGravaTributacaoUF();
    void PGravaTributacaoUF(int IdTributacao);
    // One taxation's stored rows into the grid (field checks silenced).
    void PMostraTributacaoUF(int IdTributacao);
    // Every row blank, every reason 0, the reasons' filter removed.
    void LimparGrade();

    // The stored rows of every taxation.
    const QList<TLinhaTributacaoUFArmazenada>& Armazenadas() const { return armazenadas_; }
    QList<TLinhaTributacaoUFArmazenada> ArmazenadasDe(int IdTributacao) const;
    void LimparArmazenadas() { armazenadas_.clear(); }
    void ExcluiTributacao(int IdTributacao);
    // A taxation's rows read from the database into the store.
    void CarregaDoModelo(int IdTributacao, const QString& TipoTributacao,
                         const TColPerfilimposto_tributacao_uf& Linhas);
    // ICMS rate and base zeroed in the stored rows of the taxation whose
    // CST does not bear them (040, 041, 060); true when any was.
    bool PZeraICMSPorCST(int IdTributacao);
    // The model rows of a stored taxation (after PZeraICMSPorCST, warning
    // once when it zeroed something). IdPerfil: the profile's code when
    // altering, 0 when including.
    std::unique_ptr<TColPerfilimposto_tributacao_uf> PreencheLinhasModelo(int IdTributacao, int IdPerfil);

private:
    QString& celula(int Linha, TColunaUF Coluna);
    bool validaCampo() const;
    bool recusa(int Linha, TColunaUF Coluna, const QString& Mensagem);
    bool recusaNegativo(int Linha, TColunaUF Coluna, const QString& Texto, const QString& Mensagem);
    bool ehIsenta(const TLinhaTributacaoUF& L, const TContextoTributacaoPerfil& C) const;
    void posicionaFalha(int Linha, TColunaUF Coluna);

    IVisaoTributacaoUF* visao_;
    TFonteContextoTributacao contexto_;
    QList<TLinhaTributacaoUF> linhas_;
    QList<TLinhaTributacaoUFArmazenada> armazenadas_;
    QList<TMotivoDesoneracaoUF> motivos_;
    QString cstAoEntrar_;
    bool preenchendo_ = false;
    bool falhaImposto_ = false;
};
