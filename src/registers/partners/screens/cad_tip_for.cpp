/*
 * Runs the supplier types register as a set of hooks for TCadastroClassico: the constructor builds
 * the two fields and sets the variants, and the overrides check, load, save, delete and list a
 * type. Database work goes through a TCadastroTiposFornecedorBO made on the spot over the current
 * connection, so nothing read is held here between steps. What the steps share sits in the base
 * class: the key set conjunto_, the operation letter Opcao and the search grid. A save or deletion
 * takes its values from the two edit fields, so these must show the right type by then.
 */
#include "registers/partners/screens/cad_tip_for.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/print_fast.h"
#include "registers/partners/cadastro_tipos_fornecedor_bo.h"
#include "shell/menu/screens/menu_itens.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Alteração's warning has no blank before the mark; the other operations'
// have one.
const QString kCadTipForVazioAlteracao = QStringLiteral("Não existe nenhum tipo de fornecedor cadastrado!");
const QString kCadTipForVazio = QStringLiteral("Não existe nenhum tipo de fornecedor cadastrado !");

}  // namespace

// The key set gets a function instead of a list, and banco() is called inside it, so the codes are
// read over the connection current when it runs.
TCadTipFor::TCadTipFor(QWidget* Pai)
    : TCadastroClassico(
          TConjuntoChaves::DeCodigos([this] { return TCadastroTiposFornecedorBO(banco()).Codigos(); }), true, Pai)
{
    setObjectName(NomeForm());
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Fornecedores"));
    NomeiaBotoesCurtos();
    GridPesq->setObjectName(QStringLiteral("GridTipoFor"));

    auto* form = new QFormLayout(AreaCampos);
    CodTipo = new QLineEdit(AreaCampos);
    CodTipo->setObjectName(QStringLiteral("CodTipo"));
    CodTipo->setMaxLength(3);
    DescTipo = new QLineEdit(AreaCampos);
    DescTipo->setObjectName(QStringLiteral("DescTipo"));
    DescTipo->setMaxLength(20);
    cadastroClassico::Maiusculas(DescTipo);
    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btnVideoTrei->setAutoDefault(false);
    form->addRow(QStringLiteral("Código"), CodTipo);
    form->addRow(QStringLiteral("Descrição"), DescTipo);
    form->addRow(QString(), btnVideoTrei);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TCadTipFor::btnVideoTreiClick);

    DefineCadastro(&conjunto_, CodTipo, true, QStringLiteral("Tipo de Fornecedor"));
    DefineClassico(DescTipo, kCadTipForVazio, QStringLiteral("Código não cadastrado !"));
    // The search grid keeps the code in a hidden first column and types
    // ahead in the description, shown first; Delete there deletes for a
    // user whose level deletes.
    variantes_.BuscaIncremental = true;
    // Counts from zero over the rows GradePesquisa builds (code, description, code), so 1 is the
    // description. Reordering those columns means changing this too.
    variantes_.ColunaBusca = 1;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    variantes_.FechaSoComConsulta = true;
    // Back from another window at idle the user's level is read again; an
    // inclusion or alteration under way is kept with what was typed.
    variantes_.ReleNivelOcioso = true;
}

TCadTipFor::~TCadTipFor() = default;

// The factory builds the window without a parent; placing it is up to whoever opens it by name.
void TCadTipFor::Registrar()
{
    RegistrarTelaForm(NomeForm(), [] { return new TCadTipFor; });
}

// Asked anew for every operation and never stored, so a changed connection is picked up at the
// next step.
TCustomConnection* TCadTipFor::banco() const
{
    return dbMovanta::atual();
}

// ---------------------------------------------------------------- modes

void TCadTipFor::OpcaoInicial()
{
    // The base sets its buttons first; showing BtSair before that call would leave its final state
    // to the base.
    TCadastroClassico::OpcaoInicial();
    BtSair->show();
}

void TCadTipFor::OpcaoInclusao()
{
    // Cleared ahead of the base call, so that the base enters the inclusion with browsing already
    // over.
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    PCamposEnabled(AreaCampos, true);
    DescTipo->clear();
    // Has to follow the enabling of the fields, because Qt gives no focus to a disabled widget.
    apresentadorQt::focarSePuder(CodTipo);
}

QString TCadTipFor::AvisoSemRegistros(const QString& Operacao) const
{
    return Operacao == QLatin1String("A") ? kCadTipForVazioAlteracao : kCadTipForVazio;
}

QWidget* TCadTipFor::CampoAlteracao() const
{
    return DescTipo;
}

// The code goes into each row twice: column 0 has width 0 and holds the key out of sight, column 2
// shows it after the description. A type 005 named PNEUS becomes the row 005, PNEUS, 005 with
// widths 0, 212 and 38.
TCadastroClassico::TGradePesquisa TCadTipFor::GradePesquisa()
{
    TGradePesquisa grade{{QString(), QStringLiteral("Descrição"), QStringLiteral("Código")}, {}, true, {0, 212, 38}};
    for (const auto& t : TCadastroTiposFornecedorBO(banco()).Lista(true))
        grade.Linhas << QStringList{t->GetCodtipo().trimmed(), t->GetDesctipo().trimmed(), t->GetCodtipo().trimmed()};
    return grade;
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TCadTipFor::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroTiposFornecedorBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TCadTipFor::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroTiposFornecedorBO::CodigoCompleto(Digitado);
}

// Works with PGravaDados, which hands the result of an inclusion to GuardaProximo; the query for
// the next code is passed along as the alternative to that kept value.
TProximoCodigo TCadTipFor::CodigoProposto()
{
    return ProximoGuardadoOu([this] { return TCadastroTiposFornecedorBO(banco()).ProximoCodigo(); });
}

bool TCadTipFor::CodTipoExit2()
{
    return ValidaCodigo();
}

bool TCadTipFor::DescTipoExit2()
{
    return cadastroClassico::CampoPreenchido(DescTipo, QStringLiteral("Descrição não pode ficar em branco !"));
}

// Only the description is checked here. When it is blank the key is zeroed and reported as
// handled, so the base never gets the Enter; in other fields the base decides.
bool TCadTipFor::TeclaEnter(int& Tecla)
{
    if (focusWidget() == DescTipo && !DescTipoExit2()) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TCadTipFor::ValidaDados()
{
    // The description is checked only once the code passed.
    return CodTipoExit2() && DescTipoExit2();
}

// ---------------------------------------------------------------- data

void TCadTipFor::PMostraDados()
{
    // When the current key no longer finds a type, the method returns early and the fields keep
    // what they showed.
    const auto t = TCadastroTiposFornecedorBO(banco()).Retorna(conjunto_.Atual(0));
    if (!t)
        return;
    CodTipo->setText(t->GetCodtipo().trimmed());
    DescTipo->setText(t->GetDesctipo().trimmed());
}

void TCadTipFor::PGravaDados()
{
    // Only an inclusion (I) or an alteration (A) may write; under another operation letter the
    // call ends before the database is touched.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TTipofor t;
    t.SetCodtipo(CodTipo->text().trimmed());
    t.SetDesctipo(DescTipo->text().trimmed());
    TCadastroTiposFornecedorBO bo(banco());
    if (Opcao == QLatin1String("I"))
        GuardaProximo(bo.Inclui(t));
    else
        bo.Altera(t);
}

// The use check comes before the question, so the user isn't asked to confirm a deletion that
// would be refused. False covers both the refusal and a no; true is reached only after Exclui has
// returned, and an exception from it goes on to the caller.
bool TCadTipFor::PExclui()
{
    const QString codigo = CodTipo->text().trimmed();
    TCadastroTiposFornecedorBO bo(banco());
    if (bo.EmUso(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Existe um ou mais fornecedor(es) associado(s) a este tipo.\r"
                                                   "A exclusão não será permitida."));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão deste Tipo de Fornecedor ?")))
        return false;
    bo.Exclui(codigo);
    return true;
}

void TCadTipFor::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("TIPFOR"));
}

// ---------------------------------------------------------------- list

void TCadTipFor::CabecalhoLista(TPrintFast& Motor)
{
    // The positions 000 and 050 in the heading are those ImprimeLista prints the code and
    // description at, 0 and 50; they have to change together.
    cadastroClassico::CabecalhoLista(Motor, 77, QStringLiteral("Relatorio Tipo de Fornecedor"),
                                     QStringLiteral("Codigo,000;Descricao,050"));
}

void TCadTipFor::ImprimeLista()
{
    // In the order the register has at that moment: by description while
    // the search is open, else by code.
    for (const auto& t : TCadastroTiposFornecedorBO(banco()).Lista(GridPesq->isVisible())) {
        PFRel->ImprimeTexto(QString(), t->GetCodtipo(), 0, false);
        PFRel->ImprimeTexto(QString(), t->GetDesctipo(), 50, true);
    }
}
