/*
 * Runs the operations shared by registers keyed on a single code, on top of the classic register.
 * The descendant's constructor hands over its controls and texts through DefineSimples; alteration
 * and deletion then act at once on a row already selected, or else check for an empty table and go
 * through the base class with a typed code. That code passes NormalizaCodigo and then the key set
 * fed by the descendant's Codigos(). Search and consult set navegando_, and inclusion drops it.
 */
#include "model/produto/tabelas/screens/cadastro_simples.h"

#include "core/db/sql_connection.h"
#include "core/conexao/db_movanta.h"
#include "core/funcoes/relogio.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/tabelas/cadastro_tabela.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

// The key set receives a function and not a list because Codigos() is pure virtual here: it can
// run only once the descendant has been constructed.
TCadastroSimples::TCadastroSimples(bool Bde, QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return Codigos(); }), Bde, Pai)
{
    NomeiaBotoesCurtos();
}

TCadastroSimples::~TCadastroSimples() = default;

TCustomConnection* TCadastroSimples::Banco() const
{
    if (conjunto_.BancoBDE())
        return dbMovanta::atual();
    return ConexaoPrincipal();
}

void TCadastroSimples::DefineSimples(QLineEdit* Codigo, QLineEdit* Descricao, const TTextosCadastroSimples& Textos)
{
    DefineCadastro(&conjunto_, Codigo, true, QString());
    campoDescricao_ = Descricao;
    textos_ = Textos;
    // The search grid takes type-ahead and Delete.
    variantes_.BuscaIncremental = true;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    // After a save or a deletion on a row shown for browsing, the row is
    // shown again.
    DefineClassico(Descricao, Textos.VazioNavegacao, Textos.CodigoNaoCadastrado, 1, QStringLiteral("AEC"));
}

QString TCadastroSimples::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    Valido = true;
    return Digitado;
}

void TCadastroSimples::IniciaInclusao()
{
    apresentadorQt::focarSePuder(ControleCodigo);
}

// True stops the operation. An empty text short-circuits, so the table is not even checked and the
// operation goes ahead.
bool TCadastroSimples::vazio(const QString& Aviso)
{
    return !Aviso.isEmpty() && VazioAvisa(Aviso);
}

void TCadastroSimples::EmTransacao(const std::function<void()>& Trabalho)
{
    TransacaoCadastro().Executar(Trabalho);
}

// ---------------------------------------------------------------- modes

void TCadastroSimples::OpcaoInclusao()
{
    navegando_ = false;
    LimpaCampos(this);
    HabilitaBotoes(false);
    PCamposEnabled(AreaCampos, true);
    DefineStatus(QStringLiteral("Inclusão"));
    // Comes last because the descendant may fill in a code, which LimpaCampos would erase, and
    // because focus needs an enabled control.
    IniciaInclusao();
}

void TCadastroSimples::OpcaoAlteracao()
{
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Alteração"));
        PCamposEnabled(AreaCampos, true);
        // The key stays locked so that the save reaches the row that was selected; ValidaCodigo
        // then accepts the disabled field without looking it up.
        ControleCodigo->setEnabled(false);
        apresentadorQt::focarSePuder(campoDescricao_);
        return;
    }
    if (vazio(textos_.VazioAlteracao))
        return;
    TFrmCadastroBasico::OpcaoAlteracao();
}

void TCadastroSimples::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        PExclui(false);
        SegueExclusao(true);
        return;
    }
    if (vazio(textos_.VazioExclusao))
        return;
    TFrmCadastroBasico::OpcaoExclusao();
    BtOk->setEnabled(true);
}

void TCadastroSimples::OpcaoConsulta()
{
    if (vazio(textos_.VazioConsulta))
        return;
    TFrmCadastroBasico::OpcaoConsulta();
    BtOk->setEnabled(true);
}

void TCadastroSimples::OpcaoPesquisa()
{
    if (vazio(textos_.VazioPesquisa))
        return;
    // Type-ahead starts from nothing in each search; text left from the previous one would
    // otherwise be joined to the first key typed.
    busca_.clear();
    TFrmCadastroBasico::OpcaoPesquisa();
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(), TitulosPesquisa(), LinhasPesquisa());
    cadastroClassico::MostraModos(*this, false);
    navegando_ = true;
    GridPesq->setFocus();
}

void TCadastroSimples::SelecionaPesquisa()
{
    busca_.clear();
    TCadastroClassico::SelecionaPesquisa();
}

void TCadastroSimples::ExibeConsulta()
{
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    Opcao = QStringLiteral("C");
    navegando_ = true;
}

// ---------------------------------------------------------------- checks

bool TCadastroSimples::ValidaCodigo()
{
    UltimaTecla = 0;
    // A disabled code was settled earlier in the operation, so there is nothing to check again.
    if (!ControleCodigo->isEnabled())
        return true;
    auto recusa = [this](const QString& Texto) { return cadastroClassico::RecusaCodigo(ControleCodigo, Texto); };
    const QString digitado = ControleCodigo->text().trimmed();
    if (digitado.isEmpty())
        return recusa(textos_.CodigoBranco);
    bool valido = true;
    const QString codigo = NormalizaCodigo(digitado, valido);
    // The normalized code goes back to the field even when refused, and later steps read it from
    // there: in the freight register "7" is replaced by "007" before the key is looked up.
    ControleCodigo->setText(codigo);
    if (!valido)
        return recusa(textos_.CodigoInvalido);
    return SegueChave({codigo}, textos_.CodigoNaoCadastrado, textos_.CodigoJaCadastrado);
}

bool TCadastroSimples::ValidaDados()
{
    if (!ValidaCodigo())
        return false;
    // The description is demanded only while it can be edited, so an operation that leaves it
    // disabled passes on the code alone.
    if (campoDescricao_->isEnabled() && campoDescricao_->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(textos_.DescricaoBranco, campoDescricao_);
        return false;
    }
    return true;
}
