#pragma once

#include "core/screens/frm_child_basico.h"
#include "printing/layouts/editor_tabulacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TNumEdit;

// The screen shared by the print-layout editors (invoice, service lines,
// exits, purchase orders). Three tabs:
//   "Campos": the printed list (its order is the print order) and the list
//     of fields not printed, with the buttons that move fields between them
//     and "Gera Tabulação";
//   "Tabulação": the positions grid (120 lines on four pages of 30), the
//     member's settings (AreaConfiguracoes) and "&Aceita Modificações";
//   "Cadastro de Campos": the register of the fields the document can print.
// What the screen does with its table is the editor's (TEditorTabulacao);
// the screen holds the widgets, the register's modes and the keys.
//
// A member derives from it, passes its editor (its table and rules in the
// editor's profile), puts its settings into AreaConfiguracoes, overrides the
// hooks it needs and calls FormCreate at the end of its constructor.
class TFrmTabulacao : public TFrmChildBasico {
    Q_OBJECT
public:
    static constexpr int LinhasPorPagina = 30;

    explicit TFrmTabulacao(std::unique_ptr<TEditorTabulacao> Editor, QWidget* Pai = nullptr);
    ~TFrmTabulacao() override;

    TEditorTabulacao& Editor() { return *editor_; }
    const TPerfilEditorTabulacao& Perfil() const { return editor_->Perfil(); }

    // The register's state: mode ("" idle, "I", "A", "E", "C"), whether a
    // field is on show, whether the name came from the memory-field picker,
    // the text typed in the search grid and the name being altered.
    QString Modo;
    bool CampoMostrado = false;
    bool NomePego = false;
    QString TextoPesquisa;
    QString NomeAlterado;

    // Opening: the table's fixed rows (member), the lists, the grid, and the
    // "Campos" tab.
    virtual void FormCreate();

    // "Campos"
    void BtEsqClick();
    void BtDirClick();
    void BtIncluiTodosClick();
    void BtExcluiTodosClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void BtGerarTabClick();
    void TabCamposEnter();

    // "Tabulação"
    void PGeraTabulacao();
    void PageControl1Change();
    virtual void BtAceitaClick();
    // The print order of the items, on the invoice, exit and counter-order
    // editors: the boxes exclude each other.
    void CkCodigoClick();
    void CkAlfaClick();
    void CkReferenciaClick();
    // Ticks the print order the layout keeps.
    void FormActivate();
    // The grid's lines for the printed fields, as typed.
    QList<TLinhaGradeTabulacao> Grade() const;

    // "Cadastro de Campos"
    void TabCadEnter();
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtPesqClick();
    virtual void BtOkClick();
    void BtCancelClick();
    void BtAnteriorClick();
    void BtProximoClick();
    void PExecutaOpcao();
    void VoltaCons();
    void HabilitaOpcao();
    void PTestaPermissao();
    virtual void PMostraDados();
    virtual void PCamposEnabled();
    virtual void PCamposNaoEnabled();
    void PCamposLimpa();
    void PExclui();
    void NomeEnter();
    // The checks of the name, width and decimals entries; true when the
    // entry may be saved. DoNome: the name entry is being left with Enter.
    bool NomeExit2(bool DoNome = false);
    virtual void NomeChange();
    bool TamanhoExit2();
    bool DecimaisExit2();
    void CheckTamanhoClick();
    void CheckDecimaisClick();
    void TipoClick();
    void MostraCamposMemoriaExit();
    // The name in an entry of the memory-field picker: the text before
    // "->", trimmed; empty without "->".
    static QString FExtrai_CampoMemoria(const QString& Entrada);
    // An entry of the picker: the name padded with blanks, "->" and the
    // description.
    static QString EntradaCampoMemoria(const QString& Nome, const QString& Descricao);
    void GridCamposKeyPress(QChar Tecla);
    void GridCamposDblClick();

    // The register's rows (fields only, by name) and the one on show.
    const QList<TLinhaTabulacao>& Cadastro() const { return cadastro_; }
    int RegistroAtual() const { return atual_; }

    // Keys
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

protected:
    // The member's part. CriaCamposFixos runs when the screen opens;
    // LeConfiguracoes fills the numeric settings when the grid is
    // generated, LeConfiguracoesLigadas the yes/no settings when the
    // "Tabulação" tab is entered; GravaCamposFixos writes the fixed rows
    // when the grid is accepted, inside the accept's transaction.
    virtual void CriaCamposFixos() {}
    virtual void LeConfiguracoes() {}
    virtual void LeConfiguracoesLigadas() {}
    virtual void GravaCamposFixos() {}
    // The picker's entries (see EntradaCampoMemoria).
    virtual QStringList CamposMemoria() const { return {}; }
    // Saves the register's entries (OK in modes "I" and "A").
    virtual void GravaCampo();
    // The user's access level on the screen ("1" consult, "2" include and
    // alter, "3" also delete).
    virtual QString NivelAcesso();
    // Esc before anything else (a help text to close first); true when it
    // was used.
    virtual bool EscAntes() { return false; }

    // The accept in its parts: AceitaGrade writes the grid and the fixed
    // rows in one transaction (GravaGrade inside it: the positions
    // exchanged, the member's fixed rows, the fields after the printed ones
    // not printed) and raises a failure; ConcluiAceite shows the first page
    // and the member's message.
    void AceitaGrade();
    virtual void GravaGrade(const QList<TLinhaGradeTabulacao>& Linhas);
    void ConcluiAceite();
    // The group of the print order ("Codigo", "Alfabética" and, where the
    // member orders by it, "Referência") on the "Tabulação" tab, for the
    // members that keep it; written with the grid.
    QGroupBox* CriaOrdemImpressao(const QString& Titulo, bool ComReferencia = false);
    void GravaOrdemImpressao();

    // The members' settings: a numeric entry without decimals of at most
    // Digitos digits, its value, and a check box.
    static TNumEdit* CriaNumero(QWidget* Pai, const QString& Nome, int Digitos);
    static int Inteiro(const TNumEdit* Entrada);
    static QCheckBox* CriaCaixa(QWidget* Pai, const QString& Nome, const QString& Caption);

    // The register's entries as a row.
    TLinhaTabulacao Entradas() const;
    // Runs an action; a failure is shown as the database's message.
    void protegido(const std::function<void()>& Acao);
    void AtualizaListas();
    void RecarregaCadastro(const QString& NomeAtual = {});
    void AbreSeletorMemoria();

    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

    std::unique_ptr<TEditorTabulacao> editor_;
    QList<TLinhaTabulacao> cadastro_;
    int atual_ = -1;
    bool filtrado_ = false;
    int abaAnterior_ = 0;

    QTabWidget* PageControl1;
    QWidget* TabCampos;
    QWidget* TabTabulacao;
    QWidget* TabCad;

    QListWidget* LbImpressos;
    QListWidget* LbNaoImpressos;
    QPushButton* BtEsq;
    QPushButton* BtDir;
    QPushButton* BtIncluiTodos;
    QPushButton* BtExcluiTodos;
    QToolButton* SpinButton1Up;
    QToolButton* SpinButton1Down;
    QPushButton* BtGerarTab;

    QWidget* PnAviso;
    QWidget* PnTabulacao;
    QTabWidget* PgGrade;
    QList<QLabel*> GNome;
    QList<TNumEdit*> GLinha;
    QList<TNumEdit*> GColuna;
    QList<TNumEdit*> GTamanho;
    QList<TNumEdit*> GDecimais;
    // Where the member puts its settings.
    QWidget* AreaConfiguracoes;
    QVBoxLayout* LayoutConfiguracoes;
    QPushButton* BtAceita;
    QCheckBox* CkCodigo = nullptr;
    QCheckBox* CkAlfa = nullptr;
    QCheckBox* CkReferencia = nullptr;

    QLineEdit* Nome;
    QListWidget* MostraCamposMemoria;
    QLineEdit* Rotulo;
    QCheckBox* CheckTamanho;
    TNumEdit* Tamanho;
    QCheckBox* CheckDecimais;
    TNumEdit* Decimais;
    QGroupBox* Tipo;
    QRadioButton* TipoArquivo;
    QRadioButton* TipoMemoria;
    QLineEdit* Tabela;
    QLineEdit* Campo;
    QLineEdit* TabelaChave;
    QLineEdit* CampoChave;
    QCheckBox* CkDadoProduto;
    QCheckBox* CkOpcaoExtra;
    QLabel* LbOpcaoExtra;
    QPushButton* BtInc;
    QPushButton* BtAlt;
    QPushButton* BtExc;
    QPushButton* BtPesq;
    QPushButton* BtOk;
    QPushButton* BtCancel;
    QPushButton* BtAnterior;
    QPushButton* BtProximo;
    QTableView* GridCampos;
    QHBoxLayout* LayoutBotoesCadastro;
    QStandardItemModel* modeloGrid_;

private:
    void montaCampos();
    void montaTabulacao();
    void montaCadastro();
    void mostraGrade(const QList<TLinhaGradeTabulacao>& Linhas);
    void mostraTabulacao();
    void marcaOrdem(QCheckBox* Marcada);
    void moveNoCadastro(int Passo);
    void selecionaPrimeiro(QListWidget* Lista);
    void teclaRegistro(QPushButton* Botao);
    bool numeroValido(TNumEdit* Entrada);
};
