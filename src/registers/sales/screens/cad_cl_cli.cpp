/*
 * Keeps the customer statuses on the shared classic register screen. The constructor builds the
 * fields and hands them to TCadastroClassico together with the key set and the texts, and the
 * overrides supply what is particular to a status. The key set conjunto_ tells which code is
 * current, PMostraDados copies that record into the fields, and PGravaDados writes the fields back
 * according to the mode letter in Opcao. Database work goes through a TCadastroStatusClientesBO
 * made for the call at hand on the current connection, so no record is held between steps.
 */
#include "registers/sales/screens/cad_cl_cli.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/print_fast.h"
#include "registers/sales/cadastro_status_clientes_bo.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemStatus = QStringLiteral("Não existe status cadastrado!");

}  // namespace

// The codes come from a lambda that makes its own BO, so a run of it uses the connection current
// at that moment. It captures this and is usable only while the window lives.
TFCdClCli::TFCdClCli(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroStatusClientesBO(banco()).Codigos(); }),
                        true, Pai)
{
    setObjectName(QStringLiteral("FCdClCli"));
    setWindowTitle(QStringLiteral("Cadastro de Status de Clientes"));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodClasCli = new QLineEdit(AreaCampos);
    CodClasCli->setObjectName(QStringLiteral("CodClasCli"));
    CodClasCli->setMaxLength(3);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(20);
    cadastroClassico::Maiusculas(Descricao);
    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btnVideoTrei->setAutoDefault(false);
    form->addRow(QStringLiteral("Código"), CodClasCli);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(QString(), btnVideoTrei);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFCdClCli::btnVideoTreiClick);

    // The fields must exist by now, as their pointers are handed over here. The true lets the user
    // type the code in an inclusion; the manufacturers' window passes false because its register
    // gives the code.
    DefineCadastro(&conjunto_, CodClasCli, true, QStringLiteral("Status"));
    DefineClassico(Descricao, kSemStatus, QStringLiteral("Código não cadastrado !"));
    // The search types ahead in the description; Delete there deletes for
    // the level that deletes. Coming back from another window starts over.
    variantes_.BuscaIncremental = true;
    // Column 1 is the description in the rows GradePesquisa builds; reordering those columns means
    // changing this index too.
    variantes_.ColunaBusca = 1;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    variantes_.ReleNivelOcioso = true;
    variantes_.LargaAoVoltar = true;
    variantes_.AlteracaoEmDoisOks = false;
}

TFCdClCli::~TFCdClCli() = default;

// The connection is asked for at each use and not stored, so a BO never works on one kept from
// earlier.
TCustomConnection* TFCdClCli::banco() const
{
    return dbMovanta::atual();
}

// ---------------------------------------------------------------- modes

void TFCdClCli::OpcaoInicial()
{
    TCadastroClassico::OpcaoInicial();
    // Shown after the base has set its idle state, so the button ends visible whatever the base
    // did with it.
    BtSair->show();
}

void TFCdClCli::OpcaoInclusao()
{
    // Cleared before the base enters the mode, so that its code already finds no record being
    // browsed.
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    PCamposEnabled(AreaCampos, true);
    // Focus comes after the fields are enabled, since Qt gives no focus to a disabled widget.
    apresentadorQt::focarSePuder(CodClasCli);
}

QString TFCdClCli::AvisoSemRegistros(const QString&) const
{
    return kSemStatus;
}

// An alteration starts on the description, because the code is the key that tells Altera which
// status to change.
QWidget* TFCdClCli::CampoAlteracao() const
{
    return Descricao;
}

TCadastroClassico::TGradePesquisa TFCdClCli::GradePesquisa()
{
    TGradePesquisa grade{{QStringLiteral("Código"), QStringLiteral("Descrição")}};
    for (const auto& s : TCadastroStatusClientesBO(banco()).Lista(true))
        grade.Linhas << QStringList{s->GetCodclascli().trimmed(), s->GetDescricao().trimmed()};
    return grade;
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCdClCli::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    // The mode goes along because a new code and an existing one are judged differently: one must
    // be free, the other must be found.
    return TCadastroStatusClientesBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TFCdClCli::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroStatusClientesBO::CodigoCompleto(Digitado);
}

TProximoCodigo TFCdClCli::CodigoProposto()
{
    // A code kept by GuardaProximo after the last inclusion is used first; the lambda asks the BO
    // for one when none is kept.
    return ProximoGuardadoOu([this] { return TCadastroStatusClientesBO(banco()).ProximoCodigo(); });
}

bool TFCdClCli::DescricaoExit2()
{
    return cadastroClassico::CampoPreenchido(Descricao, QStringLiteral("Descrição não pode ficar em branco !"));
}

bool TFCdClCli::TeclaEnter(int& Tecla)
{
    // With a blank description the key is zeroed and true returned, so the base's handling of
    // Enter is not reached.
    if (focusWidget() == Descricao && !DescricaoExit2()) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TFCdClCli::ValidaDados()
{
    // The code is checked first, and a refused one ends the check there, so the user gets one
    // message at a time.
    return ValidaCodigo() && DescricaoExit2();
}

// ---------------------------------------------------------------- data

void TFCdClCli::PMostraDados()
{
    // When no record comes back for the current code, the fields keep what they had.
    const auto s = TCadastroStatusClientesBO(banco()).Retorna(conjunto_.Atual(0));
    if (!s)
        return;
    CodClasCli->setText(s->GetCodclascli().trimmed());
    Descricao->setText(s->GetDescricao().trimmed());
}

void TFCdClCli::PGravaDados()
{
    // Only an inclusion (I) and an alteration (A) write; in another mode the call does nothing.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TClascli s;
    s.SetCodclascli(CodClasCli->text().trimmed());
    s.SetDescricao(Descricao->text());
    TCadastroStatusClientesBO bo(banco());
    // Inclui returns the code to propose next, which is kept for CodigoProposto; an alteration
    // leaves that proposal alone.
    if (Opcao == QLatin1String("I"))
        GuardaProximo(bo.Inclui(s));
    else
        bo.Altera(s);
}

bool TFCdClCli::PExclui()
{
    const QString codigo = CodClasCli->text().trimmed();
    TCadastroStatusClientesBO bo(banco());
    // Use is checked before the question, so the user is not asked to confirm a deletion that
    // would then be refused.
    if (bo.EmUso(codigo)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Este Status está sendo utilizado no Cadastro de Clientes,\rnão é possível excluí-lo!"));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão desta classificação de Cliente ?")))
        return false;
    bo.Exclui(codigo);
    return true;
}

void TFCdClCli::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADCLCLI"));
}

// ---------------------------------------------------------------- list

void TFCdClCli::CabecalhoLista(TPrintFast& Motor)
{
    // Positions 000 and 025 are the columns ImprimeLista prints at; change both together.
    cadastroClassico::CabecalhoLista(Motor, 77, QStringLiteral("Classificacao de Clientes"),
                                     QStringLiteral("Codigo,000;Descricao,025"));
}

void TFCdClCli::ImprimeLista()
{
    for (const auto& s : TCadastroStatusClientesBO(banco()).Lista(true)) {
        PFRel->ImprimeTexto(QString(), s->GetCodclascli(), 0, false);
        PFRel->ImprimeTexto(QString(), s->GetDescricao(), 25, true);
    }
}
