#pragma once

#include "core/conexao/transacao_cadastro.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_child_basico.h"

#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QVBoxLayout;
class QWidget;
class TPrintFast;

// The data set of a register as the base form works it: rows it moves
// through, the current row it deletes and the changes it applies. The
// register's own model implements it.
class IConjuntoCadastro {
public:
    virtual ~IConjuntoCadastro() = default;
    // True for a data set of the older screens, whose transactions run on
    // the main window's database (DbMovanta); false for one on CnMovanta.
    virtual bool BancoBDE() const = 0;
    // Moves to the next row; false (and no move) past the last.
    virtual bool Proximo() = 0;
    // Moves to the previous row; false (and no move) before the first.
    virtual bool Anterior() = 0;
    virtual void Primeiro() = 0;
    virtual void Ultimo() = 0;
    // Deletes the current row.
    virtual void ExcluirAtual() = 0;
    // Writes the pending changes to the database (a pending edit first).
    virtual void AplicarAtualizacoes() = 0;
};

// A register screen: the operation buttons include, alter, delete, consult,
// list and search with their function keys, a search grid, the user's
// rights on the screen (by its form name) and one transaction per save or
// delete. A descendant puts its fields in AreaCampos, calls DefineCadastro
// once and overrides PMostraDados, PGravaDados, RegistroExiste, GeraCodigo,
// ImprimeLista and, as needed, ValidaDados and the Opcao operations.
class TFrmCadastroBasico : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFrmCadastroBasico(QWidget* Pai = nullptr);
    ~TFrmCadastroBasico() override;

    // The operation: empty idle, "I" include, "A" alter, "E" delete,
    // "C" consult, "L" list, "P" search.
    QString Opcao;
    QLineEdit* ControleCodigo = nullptr;
    IConjuntoCadastro* DataSetCadastro = nullptr;
    QString Entidade;
    QString Genero = QStringLiteral("o");
    bool CodigoManual = false;
    bool RegistroSelecionado = false;

    // Where the descendant places its fields.
    QWidget* AreaCampos = nullptr;
    QTableView* GridPesq = nullptr;
    QStatusBar* BarraStatus = nullptr;
    // The list report's engine while a list prints.
    TPrintFast* PFRel = nullptr;

    QPushButton* BtIncluir = nullptr;
    QPushButton* BtAlterar = nullptr;
    QPushButton* BtExcluir = nullptr;
    QPushButton* BtConsulta = nullptr;
    QPushButton* BtLista = nullptr;
    QPushButton* BtPesquisa = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtCancelar = nullptr;
    QPushButton* BtAnterior = nullptr;
    QPushButton* BtProximo = nullptr;
    QPushButton* BtVoltar = nullptr;
    QPushButton* BtSair = nullptr;

    // The status text of the operation (first panel).
    QString Status() const;
    void DefineStatus(const QString& Texto);

    // Keys
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaF9(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

    // Rights, from the user's level on this form: "1" consult, "2" also
    // include and alter, "3" also delete.
    virtual void HabilitaOpcao();
    virtual QString RetornaNivelAcesso();
    virtual bool AcessoConsulta();
    virtual bool AcessoAlteracao();
    virtual bool AcessoTotal();
    virtual bool PermiteIncluir();
    virtual bool PermiteAlterar();
    virtual bool PermiteExcluir();
    virtual bool PermiteListar();
    // The transaction of the data set's kind, for a save or delete that
    // runs in one.
    TTransacaoCadastro TransacaoCadastro() const;
    // Its steps, one by one; failures are raised again with their message.
    virtual void IniciaTransacao();
    virtual void ConfirmaTransacao();
    virtual void CancelaTransacao();
    virtual void AplicaAtualizacoes();
    // The key's check when it is left with Enter.
    virtual bool CodigoExit();
    virtual void FocaProximoCampo();
    // Clears (or enables) the field controls under Componente, recursively;
    // controls whose "Tag" property is 99 are left alone.
    virtual void LimpaCampos(QObject* Componente);
    virtual void PCamposEnabled(QObject* Componente, bool Liga);
    virtual void PExecutaOpcao();
    virtual void OpcaoInicial();
    virtual void OpcaoInclusao();
    virtual void OpcaoAlteracao();
    virtual void OpcaoExclusao();
    virtual void OpcaoConsulta();
    virtual void OpcaoLista();
    virtual void OpcaoPesquisa();
    virtual void RegistroProximo();
    virtual void RegistroAnterior();
    // The operation buttons under the short names the older registers give
    // them (BtInc, BtAlt, BtExc, BtCons, BtPesq), the captions kept.
    void NomeiaBotoesCurtos();
    // Browsing the rows: one forward (Proximo) or back; past either end the
    // rows go round to the other end with a beep. The row is shown with the
    // fields under Campos off and Ok disabled.
    void NavegaCircular(IConjuntoCadastro& Linhas, bool Proximo, QObject* Campos);
    // The buttons of a row shown for browsing: Ok off, Alteração and
    // Exclusão by the user's rights, Cancelar on, Anterior and Próximo shown
    // and on.
    void BotoesNavegacao();
    // Shows or hides the operation buttons (Ok among them when ComOk) and
    // the fields, whose place the search grid takes.
    void MostraOperacoes(bool Mostrar, bool ComOk);
    // Data set, key control, whether the user types the key on inclusion and
    // the entity ("Cliente", or "Cidade;a" with the gender letter).
    virtual void DefineCadastro(IConjuntoCadastro* DataSet, QLineEdit* Codigo, bool Manual, const QString& Texto);
    virtual void HabilitaBotoes(bool Liga);
    virtual void PGravaDados();
    virtual void PMostraDados();
    virtual void SelecionaPesquisa();
    virtual void ExcluiRegistro();
    virtual void GeraCodigo();
    virtual void ImprimeLista();
    // The list report's own header (title, width, column header): called
    // after the common defaults, before the print configuration is applied.
    virtual void CabecalhoLista(TPrintFast& Motor);
    virtual bool ValidaCodigo();
    virtual bool RegistroExiste();
    virtual bool ValidaDados();

    // The buttons' clicks. BtOkClick saves only when ValidaDados passes and
    // then starts the operation again; it raises a failure of the save after
    // rolling it back; the button shows it as an error.
    void BtIncluirClick();
    void BtAlterarClick();
    void BtExcluirClick();
    void BtConsultaClick();
    void BtListaClick();
    void BtPesquisaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtVoltarClick();
    void BtSairClick();
    void BtProximoClick();
    void BtAnteriorClick();

    // The list report: the print-destination dialog, the report's header
    // and configuration, then ImprimeLista, run by the text printing layer,
    // which registers it at start-up. Without one the list prints nothing.
    struct ImpressorLista : FuncaoRegistrada<void(TFrmCadastroBasico& Form)> {};

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QPushButton* criarBotao(const char* Nome, const QString& Caption, const QString& Hint);
    void defineStatus(const QString& Texto);
    void executaProtegido(const std::function<void()>& Acao);

    QLabel* painelStatus_ = nullptr;
    bool mostrado_ = false;
};
