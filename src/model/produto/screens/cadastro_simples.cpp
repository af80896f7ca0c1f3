/*
 * Runs a register whose rows have a single code as key and a description, leaving the row texts,
 * the search columns and the deletion itself to Codigos, LinhasPesquisa, TitulosPesquisa and
 * PExclui. Each mode either works on the row already shown for browsing or asks for a code, which
 * ValidaCodigo looks up in conjunto_ and passes on to the operation in Opcao. navegando_ records
 * that browsing is under way, and busca_ holds the text typed in the search grid. DefineSimples
 * has to run before any mode, since the modes use the description field and messages it stores.
 */
#include "model/produto/screens/cadastro_simples.h"

#include "core/db/sql_connection.h"
#include "core/conexao/db_movanta.h"
#include "core/datas/relogio.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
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

TCadastroSimples::TCadastroSimples(bool Bde, QWidget* Pai)
    : TFrmCadastroBasico(Pai),
      conjunto_(
          [this] {
              // The lambda is only stored during construction; Codigos runs later, when the key
              // set is loaded. Each code becomes a list of one text because conjunto_ also serves
              // keys of several columns.
              QList<QStringList> r;
              for (const QString& c : Codigos())
                  r << QStringList{c};
              return r;
          },
          Bde),
      modeloPesquisa_(std::make_unique<QStandardItemModel>())
{
    NomeiaBotoesCurtos();
}

TCadastroSimples::~TCadastroSimples() = default;

// The Bde flag given at construction decides the database for the life of the form.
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
}

// The default takes the typed code, already trimmed by ValidaCodigo, as it is. A replacement can
// return another form of it, which is then shown in the field and looked up, or clear Valido to
// have it refused.
QString TCadastroSimples::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    Valido = true;
    return Digitado;
}

void TCadastroSimples::IniciaInclusao()
{
    apresentadorQt::focarSePuder(ControleCodigo);
}

// An empty Aviso turns the check off, and the table is then not consulted. On an empty table the
// user is told and the form goes back to its start, so a caller that gets true must stop at once.
bool TCadastroSimples::vazio(const QString& Aviso)
{
    if (Aviso.isEmpty() || !conjunto_.Vazio())
        return false;
    TMessageUtil::MostrarAlerta(Aviso);
    Opcao.clear();
    OpcaoInicial();
    return true;
}

void TCadastroSimples::EmTransacao(const std::function<void()>& Trabalho)
{
    TransacaoCadastro().Executar(Trabalho);
}

bool TCadastroSimples::event(QEvent* Evento)
{
    // This runs before the base handles the event. saiuParaDialogo_ is passed by reference because
    // it must last from the event that leaves the window to the one that returns to it.
    cadastroClassico::ReiniciaAoVoltar(*this, *Evento, saiuParaDialogo_, reiniciaAoAtivar_);
    return TFrmCadastroBasico::event(Evento);
}

// ---------------------------------------------------------------- modes

void TCadastroSimples::PExecutaOpcao()
{
    // After a save or a deletion on a row shown for browsing, the row is
    // shown again.
    if (navegando_ && !RegistroSelecionado
        && (Opcao == QLatin1String("A") || Opcao == QLatin1String("E") || Opcao == QLatin1String("C"))) {
        ExibeConsulta();
        return;
    }
    TFrmCadastroBasico::PExecutaOpcao();
}

void TCadastroSimples::OpcaoInicial()
{
    navegando_ = false;
    busca_.clear();
    cadastroClassico::ModosIniciais(*this);
}

void TCadastroSimples::OpcaoInclusao()
{
    navegando_ = false;
    LimpaCampos(this);
    HabilitaBotoes(false);
    // The fields are enabled before IniciaInclusao because a disabled control cannot take the
    // focus.
    PCamposEnabled(AreaCampos, true);
    DefineStatus(QStringLiteral("Inclusão"));
    IniciaInclusao();
}

void TCadastroSimples::OpcaoAlteracao()
{
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Alteração"));
        PCamposEnabled(AreaCampos, true);
        // The code is locked after PCamposEnabled, which would otherwise enable it again.
        // ValidaCodigo accepts a disabled code without a lookup, so the save goes on with the same
        // key.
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
        // With no rows left there is nothing to browse, so the form starts over; otherwise the
        // current row is shown, also when the deletion was refused.
        if (conjunto_.Vazio()) {
            Opcao.clear();
            OpcaoInicial();
        } else if (navegando_) {
            ExibeConsulta();
        }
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
    busca_.clear();
    TFrmCadastroBasico::OpcaoPesquisa();
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(), TitulosPesquisa(), LinhasPesquisa());
    cadastroClassico::MostraModos(*this, false);
    navegando_ = true;
    // The focus comes last so that typed characters reach the grid, where eventFilter turns them
    // into the incremental search.
    GridPesq->setFocus();
}

void TCadastroSimples::SelecionaPesquisa()
{
    busca_.clear();
    // The 1 is the number of key columns, so the first column of LinhasPesquisa has to be the
    // code.
    if (cadastroClassico::LocalizaPesquisa(*GridPesq, *modeloPesquisa_, conjunto_, 1))
        ExibeConsulta();
}

// conjunto_ must already stand on the row to show. Opcao "C" together with navegando_ is what lets
// PExecutaOpcao show the row again later.
void TCadastroSimples::ExibeConsulta()
{
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    Opcao = QStringLiteral("C");
    navegando_ = true;
}

void TCadastroSimples::RegistroProximo()
{
    cadastroClassico::Navega(*this, conjunto_, true, textos_.VazioNavegacao);
}

void TCadastroSimples::RegistroAnterior()
{
    cadastroClassico::Navega(*this, conjunto_, false, textos_.VazioNavegacao);
}

// ---------------------------------------------------------------- checks

bool TCadastroSimples::ValidaCodigo()
{
    UltimaTecla = 0;
    if (!ControleCodigo->isEnabled())
        return true;
    auto recusa = [this](const QString& Texto) { return cadastroClassico::RecusaCodigo(ControleCodigo, Texto); };
    const QString digitado = ControleCodigo->text().trimmed();
    if (digitado.isEmpty())
        return recusa(textos_.CodigoBranco);
    bool valido = true;
    const QString codigo = NormalizaCodigo(digitado, valido);
    ControleCodigo->setText(codigo);
    if (!valido)
        return recusa(textos_.CodigoInvalido);
    // The lookup also makes the found row current, which the steps in SegueCodigo rely on.
    const bool existe = conjunto_.Localizar({codigo});
    if (Opcao == QLatin1String("I"))
        return existe ? recusa(textos_.CodigoJaCadastrado) : true;
    if (!existe)
        return recusa(textos_.CodigoNaoCadastrado);
    // The operation is carried on from here, hence the false below even for a good code. In "A", a
    // code "12" that exists is shown and locked and ValidaDados stops; on the next call the field
    // is disabled, ValidaCodigo returns true and the description is checked.
    cadastroClassico::SegueCodigo(
        *this, [this] { PExclui(false); }, [this] { ControleCodigo->setEnabled(false); }, campoDescricao_,
        [this] { ExibeConsulta(); });
    return false;
}

bool TCadastroSimples::ValidaDados()
{
    if (!ValidaCodigo())
        return false;
    // A disabled description is not checked, since the user could not fill it in.
    if (campoDescricao_->isEnabled() && campoDescricao_->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(textos_.DescricaoBranco, campoDescricao_);
        return false;
    }
    return true;
}

bool TCadastroSimples::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && GridPesq->isVisible()) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Delete) {
            if (PermiteExcluir())
                cadastroClassico::ExcluiDaPesquisa(*this, *modeloPesquisa_, conjunto_, 1,
                                                   [this] { return PExclui(true); });
            // Delete is consumed even when PermiteExcluir refuses, so neither the search nor the
            // grid sees it.
            return true;
        }
        if (cadastroClassico::BuscaIncremental(*k, busca_, *GridPesq, *modeloPesquisa_, ColunaBusca()))
            return true;
    }
    return TFrmCadastroBasico::eventFilter(Objeto, Evento);
}
