/*
 * Keeps the market segments on the shared classic register screen: a typed code, a description and
 * a withholding flag stored as text. The base runs the modes and keys, while the overrides here
 * read and write through a TCadastroSegmentosBO made for each call. conjunto_ holds the current
 * code, PMostraDados fills the fields from it, and PGravaDados saves them by the mode in Opcao.
 * Deletion has two ways in: OpcaoExclusao handles a segment already on screen itself, and
 * otherwise leaves it to the base; both rely on PExclui for the check, the question and the
 * delete.
 */
#include "registers/sales/screens/cad_segm.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/print_fast.h"
#include "registers/sales/cadastro_segmentos_bo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemSegmento = QStringLiteral("Não existe nenhum segmento cadastrado!");

}  // namespace

// The lambda makes a new BO when run and so reads the codes through the connection current then.
// It depends on this window being alive.
TCdSegm::TCdSegm(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroSegmentosBO(banco()).Codigos(); }), true,
                        Pai)
{
    setObjectName(QStringLiteral("CdSegm"));
    setWindowTitle(QStringLiteral("Cadastro de Segmento de Mercado"));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodSegmento = new QLineEdit(AreaCampos);
    CodSegmento->setObjectName(QStringLiteral("CodSegmento"));
    CodSegmento->setMaxLength(3);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(20);
    cadastroClassico::Maiusculas(Descricao);
    chkRetemPisConfins = new QCheckBox(QStringLiteral("Retém Pis/Cofins Produtos Acabados"), AreaCampos);
    chkRetemPisConfins->setObjectName(QStringLiteral("chkRetemPisConfins"));
    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btnVideoTrei->setAutoDefault(false);
    form->addRow(QStringLiteral("Código"), CodSegmento);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(QString(), chkRetemPisConfins);
    form->addRow(QString(), btnVideoTrei);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TCdSegm::btnVideoTreiClick);

    // The code field, created above, becomes the key field; true means the user may type the code
    // in an inclusion.
    DefineCadastro(&conjunto_, CodSegmento, true, QStringLiteral("Segmento"));
    DefineClassico(Descricao, kSemSegmento, QStringLiteral("Código não cadastrado!"));
    // The search grid keeps the code in a hidden first column and types
    // ahead in the description, shown first.
    variantes_.BuscaIncremental = true;
    // Counts the hidden column: 0 is the hidden code, 1 the description, 2 the visible code, as
    // built in GradePesquisa.
    variantes_.ColunaBusca = 1;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    // Esc at idle closes the window only while Consulta is enabled.
    variantes_.FechaSoComConsulta = true;
}

TCdSegm::~TCdSegm() = default;

TCustomConnection* TCdSegm::banco() const
{
    return dbMovanta::atual();
}

// ---------------------------------------------------------------- modes

void TCdSegm::OpcaoInicial()
{
    TCadastroClassico::OpcaoInicial();
    // Comes after the base's idle setup, which therefore cannot leave the button hidden.
    BtSair->show();
}

void TCdSegm::OpcaoInclusao()
{
    // An inclusion starts from no browsed record, so the flag is dropped before the base sets the
    // mode up.
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    // Opens all the fields, the code among them, before the focus is sent to it.
    PCamposEnabled(AreaCampos, true);
    apresentadorQt::focarSePuder(CodSegmento);
}

// With a segment on screen there is no code to ask for, so the deletion is settled here at once.
// With none selected the base conducts it.
void TCdSegm::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        // The segment shown: in use it stays shown; otherwise, whatever the
        // answer, the register goes back to idle.
        if (TCadastroSegmentosBO(banco()).EmUso(CodSegmento->text().trimmed())) {
            // PExclui repeats the use check and shows its alert, then returns false; it is called
            // here for that message. ExibeConsulta afterwards keeps the segment on screen.
            PExclui();
            ExibeConsulta();
            return;
        }
        // The window leaves the consultation before the question appears, so the confirmation is
        // asked with the deletion as the operation under way.
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        PExclui();
        // The result of PExclui is not looked at, because a yes and a no both end at idle.
        BtCancelarClick();
        return;
    }
    TCadastroClassico::OpcaoExclusao();
}

QString TCdSegm::AvisoSemRegistros(const QString&) const
{
    return kSemSegmento;
}

QWidget* TCdSegm::CampoAlteracao() const
{
    return Descricao;
}

TCadastroClassico::TGradePesquisa TCdSegm::GradePesquisa()
{
    // Three titles for three cells in each row. The first title is empty because its column, the
    // key, is hidden by the final true; the code is repeated last for the user to see.
    TGradePesquisa grade{{QString(), QStringLiteral("Segmento"), QStringLiteral("Código")}, {}, true};
    for (const auto& s : TCadastroSegmentosBO(banco()).Lista(true))
        grade.Linhas << QStringList{s->GetCodsegmento().trimmed(), s->GetDescricao().trimmed(),
                                    s->GetCodsegmento().trimmed()};
    return grade;
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TCdSegm::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroSegmentosBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TCdSegm::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroSegmentosBO::CodigoCompleto(Digitado);
}

TProximoCodigo TCdSegm::CodigoProposto()
{
    // Prefers the code kept from the last save, with the BO's own answer as the fallback.
    return ProximoGuardadoOu([this] { return TCadastroSegmentosBO(banco()).ProximoCodigo(); });
}

bool TCdSegm::DescricaoExit2()
{
    return cadastroClassico::CampoPreenchido(Descricao, QStringLiteral("Descrição não pode ficar em branco!"));
}

bool TCdSegm::TeclaEnter(int& Tecla)
{
    // Only Enter on the description is checked here; a blank one stops the key by zeroing it, and
    // Enter elsewhere goes straight to the base.
    if (focusWidget() == Descricao && !DescricaoExit2()) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TCdSegm::ValidaDados()
{
    // The description is looked at only when the code has been accepted.
    return ValidaCodigo() && DescricaoExit2();
}

// ---------------------------------------------------------------- data

void TCdSegm::PMostraDados()
{
    // Without a record for the current code, neither the texts nor the check box change.
    const auto s = TCadastroSegmentosBO(banco()).Retorna(conjunto_.Atual(0));
    if (!s)
        return;
    CodSegmento->setText(s->GetCodsegmento().trimmed());
    Descricao->setText(s->GetDescricao().trimmed());
    // Only "S" checks the box; an empty value or another letter leaves it unchecked, so a previous
    // segment's state does not linger.
    chkRetemPisConfins->setChecked(s->GetRetempiscofins().trimmed() == QLatin1String("S"));
}

void TCdSegm::PGravaDados()
{
    // Guards against a call in a mode other than inclusion or alteration, where nothing may be
    // written.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TCadsegm s;
    s.SetCodsegmento(CodSegmento->text().trimmed());
    s.SetDescricao(Descricao->text());
    // Flag turns the box back into the stored text, and must yield the "S" that PMostraDados tests
    // for when the box is checked.
    s.SetRetempiscofins(TCadastroSegmentosBO::Flag(chkRetemPisConfins->isChecked()));
    TCadastroSegmentosBO bo(banco());
    // Only an inclusion uses up a code, so only it renews the proposal for the next one.
    if (Opcao == QLatin1String("I"))
        GuardaProximo(bo.Inclui(s));
    else
        bo.Altera(s);
}

bool TCdSegm::PExclui()
{
    const QString codigo = CodSegmento->text().trimmed();
    TCadastroSegmentosBO bo(banco());
    // The check comes ahead of the question, as no answer could make a segment in use deletable.
    if (bo.EmUso(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Este Segmento está sendo utilizado, não é possível excluí-lo!"));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão deste segmento de mercado?")))
        return false;
    bo.Exclui(codigo);
    return true;
}

void TCdSegm::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADSEGM"));
}

// ---------------------------------------------------------------- list

void TCdSegm::CabecalhoLista(TPrintFast& Motor)
{
    // Positions 000, 010 and 060 are repeated in ImprimeLista; a column moved in one must be moved
    // in the other.
    cadastroClassico::CabecalhoLista(Motor, 77, QStringLiteral("Relatorio Segmento de Mercado"),
                                     QStringLiteral("Codigo,000;Descricao,010;Retem Pis/Confins,060"));
}

void TCdSegm::ImprimeLista()
{
    for (const auto& s : TCadastroSegmentosBO(banco()).Lista(false)) {
        PFRel->ImprimeTexto(QString(), s->GetCodsegmento(), 0, false);
        PFRel->ImprimeTexto(QString(), s->GetDescricao(), 10, false);
        // The flag goes through FlagListada for its printed form, and true is passed only with
        // this last column of the row.
        PFRel->ImprimeTexto(QString(), TCadastroSegmentosBO::FlagListada(s->GetRetempiscofins()), 60, true);
    }
}
