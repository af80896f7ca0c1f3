/*
 * Keeps the register of mobile operators on top of TCadastroLista, which is given the way to read
 * a row's code and the message for an empty table. The Opcao... methods prepare the screen;
 * ValidaCodigo then checks the code, finds its row and goes on by the letter in Opcao (I, A, E or
 * C). PGravaDados writes insertions and alterations, and PExclui handles deletions, both from a
 * typed code and from the Delete key in the search grid. lista_ and atual_ are shared by all of
 * these, so an index must come from the latest read of the list.
 */
#include "refdata/cadastros/screens/cd_op_cel.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "refdata/cadastros/cadastro_operadoras_cel_bo.h"
#include "core/screens/cadastro_lista.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kTabelaVaziaOpCel = QStringLiteral("Não existe nenhuma operadora cadastrada !");

// The widget belongs to Pai, so nobody deletes it by hand. The length limit counts characters and
// says nothing about their kind.
QLineEdit* campoOpCel(QWidget* Pai, const char* Nome, int Tamanho)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    return e;
}

// A plain function, so that it can be handed to the TCadastroLista constructor.
QString codigoOpCel(const TOperadorascel& Operadora)
{
    return Operadora.GetCodopcel();
}

}  // namespace

TFCdOpCel::TFCdOpCel(QWidget* Pai) : TCadastroLista(Pai, codigoOpCel, kTabelaVaziaOpCel)
{
    setObjectName(QStringLiteral("FCdOpCel"));
    setWindowTitle(QStringLiteral("Operadoras de Telefonia Celular"));
    EdCodOpCel = campoOpCel(AreaCampos, "EdCodOpCel", 3);
    EdNome = campoOpCel(AreaCampos, "EdNome", 60);
    EdExtensao = campoOpCel(AreaCampos, "EdExtensao", 60);
    EdPrefixo = campoOpCel(AreaCampos, "EdPrefixo", 2);
    EdPrefixoFim = campoOpCel(AreaCampos, "EdPrefixoFim", 2);
    TFuncoesTela::ManterMaiusculas(EdNome);
    auto* formulario = new QFormLayout(AreaCampos);
    formulario->addRow(QStringLiteral("Código"), EdCodOpCel);
    formulario->addRow(QStringLiteral("Descrição"), EdNome);
    formulario->addRow(QStringLiteral("Extensão E-Mail"), EdExtensao);
    // Both ends of the prefix range share one form row. The fields are children of AreaCampos
    // already, and the form layout takes over this inner layout.
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(EdPrefixo);
    faixa->addWidget(new QLabel(QStringLiteral("a"), AreaCampos));
    faixa->addWidget(EdPrefixoFim);
    faixa->addStretch(1);
    formulario->addRow(QStringLiteral("Prefixo"), faixa);
    GridPesq->setModel(modeloPesquisa_.get());
    DefineCadastro(this, EdCodOpCel, true, QStringLiteral("Operadora;a"));
    // Done in this constructor because LeLinhas is a virtual of this class: a call made while the
    // base is being constructed would not reach it.
    recarrega();
}

TFCdOpCel::~TFCdOpCel() = default;

QString TFCdOpCel::RetornaNivelAcesso()
{
    // The operators are kept from the customer register, under its rights.
    return FNivelAcessoNomeForm(QStringLiteral("FCadClie"));
}

// ---------------------------------------------------------------- rows

std::unique_ptr<TColOperadorascel> TFCdOpCel::LeLinhas() const
{
    return bo().Lista();
}

void TFCdOpCel::ExcluirAtual()
{
    // Deletes directly: the search for customers using the operator, the question and the re-read
    // are all in PExclui.
    if (const TOperadorascel* o = atual())
        bo().Exclui(o->GetCodopcel());
}

QString TFCdOpCel::ProximoCodigo() const
{
    // Worked out from the rows in memory, so the list has to be fresh; OpcaoInclusao reads it
    // again just before.
    return TCadastroOperadorasCelBO::ProximoCodigo(lista_.get());
}

TCadastroOperadorasCelBO TFCdOpCel::bo() const
{
    return TCadastroOperadorasCelBO(dbMovanta::atual());
}

void TFCdOpCel::PMostraDados()
{
    const TOperadorascel* o = atual();
    // Without a current row the fields keep their contents.
    if (!o)
        return;
    EdCodOpCel->setText(TCadastroOperadorasCelBO::CodigoCompleto(o->GetCodopcel()));
    EdNome->setText(o->GetNome());
    EdExtensao->setText(o->GetExtensaoendereco());
    EdPrefixo->setText(o->GetPrefixo());
    EdPrefixoFim->setText(o->GetPrefixofim());
}

void TFCdOpCel::PGravaDados()
{
    TOperadorascel o;
    o.SetCodopcel(EdCodOpCel->text());
    o.SetNome(EdNome->text());
    o.SetExtensaoendereco(EdExtensao->text());
    o.SetPrefixo(EdPrefixo->text());
    o.SetPrefixofim(EdPrefixoFim->text());
    // Any other operation writes nothing and merely reads the list again. The second argument
    // tells an insertion (true) from an alteration (false). An exception from Grava passes to the
    // caller and skips the re-read.
    if (Opcao == QLatin1String("I") || Opcao == QLatin1String("A"))
        bo().Grava(o, Opcao == QLatin1String("I"));
    recarrega();
}

// ---------------------------------------------------------------- operations

void TFCdOpCel::OpcaoInicial()
{
    TFrmCadastroBasico::OpcaoInicial();
    // The row browsed before no longer counts as consulted once the screen is back at its start.
    veioDaConsulta_ = false;
    BtVoltar->hide();
    cadastroLista::mostraPrincipais(*this, true);
    HabilitaOpcao();
}

void TFCdOpCel::OpcaoInclusao()
{
    // Takes in codes added since the last read, as the offered code is derived from this list.
    recarrega();
    LimpaCampos(this);
    HabilitaBotoes(false);
    PCamposEnabled(this, true);
    // Has to follow LimpaCampos, which would wipe the offered code. The field stays open, so the
    // user can type another.
    EdCodOpCel->setText(ProximoCodigo());
    apresentadorQt::focarSePuder(EdCodOpCel);
    DefineStatus(QStringLiteral("Inclusão"));
}

void TFCdOpCel::OpcaoAlteracao()
{
    if (vazia()) {
        // An empty table ends the operation here, before the base class prepares anything.
        Opcao.clear();
        return;
    }
    // Reset before the base operation runs, so that a row picked earlier does not count as
    // selected; the operator to change is found by its code in ValidaCodigo.
    RegistroSelecionado = false;
    TFrmCadastroBasico::OpcaoAlteracao();
}

void TFCdOpCel::OpcaoExclusao()
{
    if (vazia()) {
        Opcao.clear();
        return;
    }
    RegistroSelecionado = false;
    TFrmCadastroBasico::OpcaoExclusao();
}

void TFCdOpCel::OpcaoConsulta()
{
    if (vazia()) {
        Opcao.clear();
        return;
    }
    TFrmCadastroBasico::OpcaoConsulta();
}

void TFCdOpCel::OpcaoLista()
{
    TListaTexto lista;
    lista.Configuracao = QStringLiteral("FCdOpCel");
    // The last column starts at 82 and the extension field holds up to 60 characters, which gives
    // 82 + 60 = 142.
    lista.Largura = 142;
    lista.Titulo = QStringLiteral("Relatorio Operadoras de Celular");
    lista.Colunas = QStringLiteral("Codigo,000;Nome,010;Extensao Endereco Eletronico,082");
    // Works on a list read for the printout, leaving the screen's current row alone. The positions
    // 0, 10 and 82 repeat those in Colunas and must change together with them.
    lista.Corpo = [](ISaidaListaTexto& Saida) {
        auto operadoras = TCadastroOperadorasCelBO(dbMovanta::atual()).Lista();
        for (int i = 0; i < operadoras->Count(); ++i) {
            const TOperadorascel* o = operadoras->GetItem(i);
            Saida.ImprimeTexto(QString(), TCadastroOperadorasCelBO::CodigoCompleto(o->GetCodopcel()), 0, false);
            Saida.ImprimeTexto(QString(), o->GetNome(), 10, false);
            Saida.ImprimeTexto(QString(), o->GetExtensaoendereco(), 82, true);
        }
    };
    cadastroLista::imprimeLista(*this, lista);
}

void TFCdOpCel::OpcaoPesquisa()
{
    if (vazia()) {
        Opcao.clear();
        return;
    }
    veioDaConsulta_ = true;
    modeloPesquisa_->clear();
    modeloPesquisa_->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Operadora"), QStringLiteral("Extensão Endereço")});
    // Row n of the grid is item n of lista_. SelecionaPesquisa and the Delete key both turn a grid
    // row into atual_ on that basis, so sorting or filtering one side alone would pick the wrong
    // operator.
    for (int i = 0; i < lista_->Count(); ++i) {
        const TOperadorascel* o = lista_->GetItem(i);
        modeloPesquisa_->appendRow({new QStandardItem(o->GetCodopcel()), new QStandardItem(o->GetNome()),
                                    new QStandardItem(o->GetExtensaoendereco())});
    }
    cadastroLista::abrePesquisa(*this, *modeloPesquisa_);
}

void TFCdOpCel::mostraConsulta()
{
    // Comes before the two buttons are switched off, so that nothing it sets can turn them on
    // again.
    cadastroLista::exibeConsulta(*this);
    // On this register Alteração and Exclusão stay off while a row is shown.
    BtAlterar->setEnabled(false);
    BtExcluir->setEnabled(false);
    veioDaConsulta_ = true;
}

void TFCdOpCel::SelecionaPesquisa()
{
    const QModelIndex linha = GridPesq->currentIndex();
    // With no valid grid row, atual_ is left as it was.
    if (linha.isValid())
        atual_ = linha.row();
    mostraConsulta();
}

// ---------------------------------------------------------------- checks

bool TFCdOpCel::ValidaCodigo()
{
    UltimaTecla = 0;
    // A locked code was accepted earlier. This is how the second Ok of an alteration gets past
    // this check to the save.
    if (!EdCodOpCel->isEnabled())
        return true;
    const TCodigoCadastro conferido = bo().ConfereCodigo(EdCodOpCel->text(), Opcao == QLatin1String("I"));
    if (!conferido.Aceito()) {
        // Any refusal empties the field before the alert, so the code is typed afresh.
        EdCodOpCel->clear();
        TMessageUtil::MostrarAlerta(conferido.Recusa, EdCodOpCel);
        return false;
    }
    // Completed before the lookup and before the save, which both read the code from the field.
    EdCodOpCel->setText(TCadastroOperadorasCelBO::CodigoCompleto(EdCodOpCel->text()));
    recarrega();
    if (Opcao == QLatin1String("I"))
        return true;
    // Looked up after the re-read, because an index from the earlier list could point at another
    // row.
    const int indice = indiceDoCodigo(EdCodOpCel->text());
    atual_ = indice;
    PMostraDados();
    if (Opcao == QLatin1String("E")) {
        // The result is not needed: PExclui has already told the user or restarted the operation.
        // False keeps the caller from carrying on after it.
        PExclui(false);
        return false;
    }
    if (Opcao == QLatin1String("A")) {
        // Opens everything and then locks the code, in that order. Returning false makes this step
        // just show the operator for editing; nothing is saved yet.
        PCamposEnabled(this, true);
        EdCodOpCel->setEnabled(false);
        BtOk->setEnabled(true);
        apresentadorQt::focarSePuder(EdNome);
        return false;
    }
    if (Opcao == QLatin1String("C")) {
        // A consultation has nothing to confirm, so Ok goes off, the fields are locked and the
        // focus moves to the browsing buttons.
        BtOk->setEnabled(false);
        BtAnterior->show();
        BtProximo->show();
        BtAnterior->setEnabled(true);
        BtProximo->setEnabled(true);
        PCamposEnabled(this, false);
        apresentadorQt::focarSePuder(BtProximo);
        veioDaConsulta_ = true;
    }
    return true;
}

bool TFCdOpCel::ValidaNome()
{
    // A disabled field is not being edited, so it passes unchecked.
    if (!EdNome->isEnabled() || TCadastroOperadorasCelBO::NomeValido(EdNome->text()))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Nome não pode ficar em branco !"), EdNome);
    return false;
}

bool TFCdOpCel::ValidaExtensao()
{
    if (!EdExtensao->isEnabled() || TCadastroOperadorasCelBO::ExtensaoValida(EdExtensao->text()))
        return true;
    // The refused text is removed here, whereas ValidaNome leaves the name as typed.
    EdExtensao->clear();
    TMessageUtil::MostrarAlerta(QStringLiteral("Extensão de Endereço Eletrônico não pode ficar vazia!"), EdExtensao);
    return false;
}

bool TFCdOpCel::ValidaDados()
{
    // Stops at the first failure, so one alert is shown at a time. It also stops when ValidaCodigo
    // has dealt with the operation itself and returned false.
    return ValidaCodigo() && ValidaNome() && ValidaExtensao();
}

bool TFCdOpCel::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // Name and extension are checked on leaving them with Enter. When one is refused, the key is
    // consumed and the base handling does not run.
    if ((foco == EdNome && !ValidaNome()) || (foco == EdExtensao && !ValidaExtensao())) {
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TFCdOpCel::PExclui(bool DaGrade)
{
    const TOperadorascel* o = atual();
    if (!o)
        return false;
    const QString codigo = o->GetCodopcel();
    // Checked before the question, so the user is not asked to confirm a deletion that will be
    // refused.
    if (bo().UsadaEmClientes(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Esta Operadora está sendo utilizada no Cadastro de Clientes,\rnão é possível excluí-la!"));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão?")))
        return false;
    bo().Exclui(codigo);
    recarrega();
    if (DaGrade) {
        // Removes the one row from the grid to match the list just read again, which keeps rows
        // and indexes in step without refilling the search. The current index is still the deleted
        // row at this moment.
        modeloPesquisa_->removeRow(GridPesq->currentIndex().row());
    } else {
        // Sets the letter again and runs the operation anew, ready for another code.
        Opcao = QStringLiteral("E");
        PExecutaOpcao();
    }
    return true;
}

bool TFCdOpCel::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Delete) {
        const QModelIndex linha = GridPesq->currentIndex();
        if (linha.isValid()) {
            // PExclui deletes whatever atual_ points at, so the grid row has to be carried over
            // first.
            atual_ = linha.row();
            PMostraDados();
            // Deleting from the grid takes access level "3", as returned for the customer
            // register's form; at other levels the row is shown in the fields and stays.
            if (RetornaNivelAcesso() == QLatin1String("3")) {
                try {
                    PExclui(true);
                } catch (const std::exception& e) {
                    // Caught here because an exception must not travel out of a Qt event handler.
                    TMessageUtil::MostrarErro(MensagemDe(e));
                }
            }
        }
        // Delete is consumed in every case, even without a valid row or the needed level, so the
        // grid never handles it.
        return true;
    }
    return TFrmCadastroBasico::eventFilter(Objeto, Evento);
}
