#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "core/screens/frm_cadastro_basico.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QWidget;

// The rows a register of the older kind moves through: the keys of its table in key
// order, read again whenever the register asks, with the current one.
class TConjuntoChaves : public IConjuntoCadastro {
public:
    using Carga = std::function<QList<QStringList>()>;
    TConjuntoChaves(Carga Ler, bool Bde) : ler_(std::move(Ler)), bde_(Bde) {}
    // The reading of a table keyed by one code, from its codes in order.
    static Carga DeCodigos(std::function<QStringList()> Codigos);

    // Reads the keys again; the current row is the one of the same key when
    // it is still there, else the one now at its place.
    void Abrir();
    bool Vazio();
    // Makes the row of that key current; false, nothing current, when absent.
    bool Localizar(const QStringList& Chave);
    QStringList Atual() const;
    QString Atual(int Coluna) const { return Atual().value(Coluna); }

    bool BancoBDE() const override { return bde_; }
    bool Proximo() override;
    bool Anterior() override;
    void Primeiro() override;
    void Ultimo() override;
    // The registers delete through their own checks.
    void ExcluirAtual() override {}
    void AplicarAtualizacoes() override {}

private:
    Carga ler_;
    bool bde_;
    QList<QStringList> chaves_;
    int atual_ = -1;
};

// What the registers of the older kind vary; the descendant sets them in
// its constructor.
struct TVariantesCadastro {
    // Who may delete a row with Delete in the search grid: nobody, a user
    // whose level deletes, or any user (the register's own checks decide).
    enum class ExclusaoNaPesquisa { Nenhuma, NivelQueExclui, QualquerNivel };

    // Characters typed in the search grid move to the nearest row by the
    // grid's column ColunaBusca.
    bool BuscaIncremental = false;
    int ColunaBusca = 0;
    ExclusaoNaPesquisa ExcluiNaPesquisa = ExclusaoNaPesquisa::Nenhuma;
    // Esc at idle closes the window only while Consulta is enabled.
    bool FechaSoComConsulta = false;
    // Coming back to the window from another one (a box or dialog of the
    // register's own does not count): at idle the idle state is set again
    // for the user's level, read anew (ReleNivelOcioso); whatever was under
    // way is dropped (LargaAoVoltar).
    bool ReleNivelOcioso = false;
    bool LargaAoVoltar = false;
    // The first Ok of an alteration by a typed key only loads the row and
    // the second saves it; off, the Ok that loads the row saves it too.
    bool AlteracaoEmDoisOks = true;
    // Sair goes with the mode buttons while the search grid is up.
    bool EscondeSairNaPesquisa = false;
};

// A register of the older kind: its rows by key with the search
// grid's model, a row shown for browsing (Anterior and Próximo going round
// with a beep), the typed key's check and what the operation does with the
// row of the key. The descendant calls DefineClassico once, gives the
// business object's check of the key, its warnings for an empty table and
// its search grid, and shows a row with ExibeConsulta.
class TCadastroClassico : public TFrmCadastroBasico {
    Q_OBJECT
public:
    // Ler: the keys in key order; Bde: the rows live on the main window's
    // database (DbMovanta), else on the main connection (CnMovanta).
    TCadastroClassico(TConjuntoChaves::Carga Ler, bool Bde, QWidget* Pai);
    ~TCadastroClassico() override;

    // Whether a row is shown for browsing (consult or the search grid).
    bool Navegando() const { return navegando_; }
    // The text typed so far in the search grid.
    const QString& TextoBusca() const { return busca_; }
    const TVariantesCadastro& Variantes() const { return variantes_; }

    // A save or deletion of the row on display, in one of the modes given
    // to DefineClassico, goes back to showing it.
    void PExecutaOpcao() override;
    // The register back at its start, nothing browsed nor searched.
    void OpcaoInicial() override;
    // The search grid's current row shown for browsing.
    void SelecionaPesquisa() override;
    // An inclusion starts with the code CodigoProposto gives in the key
    // field; a proposal that failed is told and the field left empty.
    void OpcaoInclusao() override;
    void RegistroProximo() override;
    void RegistroAnterior() override;
    // The key left with Enter: refused by ConfereCodigo, kept as
    // CodigoCompleto gives it, then what the operation does with its row
    // (SegueChave).
    bool ValidaCodigo() override;
    // Esc at idle closes the window unless FechaSoComConsulta holds it.
    bool PodeFechar(int& Tecla) override;
    // Alteração, Exclusão, Consulta and Pesquisa begun on an empty table:
    // AvisoSemRegistros is told and the register goes back to its start (an
    // alteration or deletion of the row shown needs no check).
    // An alteration of the row shown starts on CampoAlteracao; one that asks
    // the code goes on with AlteracaoPorCodigo. A deletion of the row shown
    // leaves browsing for ExcluiExibido, browsing on when the table still
    // has rows. The search grid shows GradePesquisa with the mode buttons
    // hidden behind Voltar.
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;

protected:
    // The field an alteration starts on, the warning of browsing an empty
    // table, the refusal of a key not there and how many of the search
    // grid's first columns make the key; Reexibe: the modes (one letter
    // each) after which the row on display is shown again.
    void DefineClassico(QWidget* PrimeiroCampo, const QString& SemRegistro, const QString& NaoCadastrado,
                        int ColunasChave = 1, const QString& Reexibe = QStringLiteral("AE"));
    // With no rows, Aviso is shown and the register goes back to its start:
    // true then.
    bool VazioAvisa(const QString& Aviso);
    // VazioAvisa with the warning of Operacao, when it has one.
    bool VazioNaOperacao(const QString& Operacao);
    // The business object's check of the typed key (accepted by default).
    virtual TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    // The key as it is kept for what was typed (as typed by default).
    virtual QString CodigoCompleto(const QString& Digitado) const { return Digitado; }
    // The row's key for the code kept.
    virtual QStringList ChaveDoCodigo(const QString& Codigo) const { return {Codigo}; }
    // The code a new row gets, from the register's own rules (none by
    // default: the user types it).
    virtual TProximoCodigo CodigoProposto() { return {}; }
    // A save that read the next code in its own transaction keeps it here
    // for the inclusion that follows; ProximoGuardadoOu hands it over once,
    // else what Ler reads.
    void GuardaProximo(const TProximoCodigo& Proximo) { proximoGuardado_ = Proximo; }
    TProximoCodigo ProximoGuardadoOu(const std::function<TProximoCodigo()>& Ler);
    // The row opened for alteration: the key locked (by default the code
    // field off).
    virtual void AbreAlteracao();
    // Deletes the row shown after its checks and the user's yes; true when
    // it went.
    virtual bool ExcluiExibido() = 0;
    // Shows the current row for browsing (by default its data with the
    // browsing buttons, Sair shown, the operation "P").
    virtual void ExibeConsulta();
    // The warning of Operacao (its letter: "A", "E", "C" or "P") begun on an
    // empty table; none by default, the operation then begins as on the
    // base form.
    virtual QString AvisoSemRegistros(const QString& Operacao) const
    {
        Q_UNUSED(Operacao);
        return QString();
    }
    // The field an alteration of the row shown starts on (none by default).
    virtual QWidget* CampoAlteracao() const { return nullptr; }
    // An alteration begun with no row shown, the code asked (nothing more by
    // default).
    virtual void AlteracaoPorCodigo() {}
    // The search grid: its titles, its rows of texts (the key first), whether
    // the key's column is hidden and the widths of the columns that have one
    // (above zero).
    struct TGradePesquisa {
        QStringList Titulos;
        QList<QStringList> Linhas;
        bool ChaveOculta = false;
        QList<int> Larguras;
    };
    virtual TGradePesquisa GradePesquisa() { return {}; }
    // The row of that key made current: a new key passes an inclusion (an
    // existing one too unless JaCadastrado refuses it); otherwise a key not
    // there is refused with NaoCadastrado and the row found is deleted,
    // opened for alteration or browsed by the operation. False but for an
    // inclusion's key passed.
    bool SegueChave(const QStringList& Chave, const QString& NaoCadastrado, const QString& JaCadastrado = QString());
    // Delete in the search grid (ExcluiNaPesquisa), the grid's row shown:
    // its deletion, true when it went (ExcluiExibido by default).
    virtual bool ExcluiLinhaPesquisa() { return ExcluiExibido(); }
    // After deleting the row shown: back at the start when Excluido and no
    // row is left, else the row now current shown again while browsing.
    void SegueExclusao(bool Excluido);

    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;

    TVariantesCadastro variantes_;
    TConjuntoChaves conjunto_;
    std::unique_ptr<QStandardItemModel> modeloPesquisa_;
    bool navegando_ = false;
    QString busca_;

private:
    QWidget* primeiroCampo_ = nullptr;
    QString semRegistro_;
    QString naoCadastrado_;
    QString reexibe_ = QStringLiteral("AE");
    int colunasChave_ = 1;
    bool saiuParaDialogo_ = false;
    std::optional<TProximoCodigo> proximoGuardado_;
};

// What the registers of the older kind share beyond the base form.
namespace cadastroClassico {

// Makes what is typed in the field upper case, the cursor kept.
void Maiusculas(QLineEdit* Campo);
// Fills a search grid with rows of texts under the titles given.
void PreencherGrade(QTableView* Grade, QStandardItemModel* Modelo, const QStringList& Titulos,
                    const QList<QStringList>& Linhas);
// The row of the grid (sorted by Coluna) nearest at or after Texto: the
// first whose text in that column is not smaller; the first row when none.
int LinhaMaisProxima(const QStandardItemModel& Modelo, int Coluna, const QString& Texto);
// The buttons of a register showing a row for browsing: Alteração and
// Exclusão by the user's level, Anterior and Próximo shown and enabled
// (Próximo focused), Cancelar on, the other modes and Ok off, the grid and
// Voltar hidden, the fields disabled.
void BotoesConsulta(TFrmCadastroBasico& Form);
// Leaves the row shown for browsing for an operation on it: the row no
// longer selected, the operation buttons off, Anterior and Próximo hidden
// and Status shown.
void DeixaConsulta(TFrmCadastroBasico& Form, const QString& Status);
// Moves to the next (Proximo) or previous row, going round past either end
// with a beep, and shows it; SemRegistro is told on an empty table.
void Navega(TFrmCadastroBasico& Form, TConjuntoChaves& Conjunto, bool Proximo, const QString& SemRegistro);
// Shows or hides the mode buttons and the fields against the search grid's
// Voltar.
void MostraModos(TFrmCadastroBasico& Form, bool Mostrar);
// The register back at its start: the modes and fields shown, the base
// form's start, Anterior and Próximo hidden and, at the consulting level,
// the focus on Consulta.
void ModosIniciais(TFrmCadastroBasico& Form);

// Coming back to the register's window from another one drops whatever was
// under way (when Reinicia); coming back from a box or dialog of its own
// does not. SaiuParaDialogo keeps, between the window's events, whether it
// was left for one.
void ReiniciaAoVoltar(TFrmCadastroBasico& Form, const QEvent& Evento, bool& SaiuParaDialogo, bool Reinicia = true);

// A field that may not be blank: true while it is disabled or holds more
// than blanks; otherwise Aviso is shown as a warning that gives the field
// the focus, and false.
bool CampoPreenchido(QLineEdit* Campo, const QString& Aviso);
// Refuses a typed key: the field is emptied and Texto shown as a warning
// that gives the field the focus back. Always false.
bool RecusaCodigo(QLineEdit* Campo, const QString& Texto);
// What the operation does with the row of a typed key once it is found: the
// row is shown, then deleted with Exclui and the operation started again
// unless the deletion ended it ("E"), opened for alteration with Alteracao locking the key, Ok on and
// PrimeiroCampo focused ("A"), or browsed with Consulta ("C").
void SegueCodigo(TFrmCadastroBasico& Form, const std::function<void()>& Exclui,
                 const std::function<void()>& Alteracao, QWidget* PrimeiroCampo,
                 const std::function<void()>& Consulta);
// Makes the search grid's current row (its first Colunas texts being the
// key) the register's current row; false when none is current or the row
// is gone.
bool LocalizaPesquisa(const QTableView& Grade, const QStandardItemModel& Modelo, TConjuntoChaves& Conjunto,
                      int Colunas);
// Incremental search in a register's search grid: a typed character extends
// Busca and moves to the nearest row by the grid's Coluna (true: the key is
// taken); the arrows up and down and Esc start the search afresh.
bool BuscaIncremental(QKeyEvent& Tecla, QString& Busca, QTableView& Grade, QStandardItemModel& Modelo, int Coluna);
// Delete in the search grid: the grid's current row is shown and deleted
// with Exclui, and leaves the grid when it went; failures are shown.
void ExcluiDaPesquisa(TFrmCadastroBasico& Form, QStandardItemModel& Modelo, TConjuntoChaves& Conjunto, int Colunas,
                      const std::function<bool()>& Exclui);

}  // namespace cadastroClassico
