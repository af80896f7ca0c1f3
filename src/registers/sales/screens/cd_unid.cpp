/*
 * Runs the screen that adds, changes, deletes, browses and prints sale units on top of the flow in
 * TCadastroSimples. Ok goes through BtOkUnidadeClick: ValidaDados checks the fields, PGravaDados
 * writes them inside a transaction, and PExecutaOpcao follows once that has worked. Opcao steers
 * the save: "I" inserts under the typed code, "A" changes the row named by CodigoAtual().
 * TCadastroUnidadesBO does the data checks and the database access. The choice in MultDivide is
 * set when a row is shown or the form cleared, and read again when the fields are turned on.
 */
#include "registers/sales/screens/cd_unid.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/formato_br.h"
#include "printing/print_fast.h"
#include "registers/sales/cadastro_unidades_bo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

const QString kSemUnidade = QStringLiteral("Não existe nenhuma unidade de venda cadastrada.");

// The search grid asks for two decimals, as the edit field does; the printed list uses fatorTexto
// instead, so the same factor can look different there.
QString fatorExibido(double Fator)
{
    return formatoBR::numero(Fator, 2);
}

// The factor as the listing prints it: the number as text, decimal comma,
// no trailing zeros.
QString fatorTexto(double Fator)
{
    // Fifteen significant digits are as many as a double carries faithfully, so 0.1 prints as 0,1
    // without its binary tail, and 12.50 prints as 12,5.
    return formatoBR::locale().toString(Fator, 'g', 15);
}

}  // namespace

TFCdUnid::TFCdUnid(QWidget* Pai) : TCadastroSimples(true, Pai)
{
    setObjectName(QStringLiteral("FCdUnid"));
    setWindowTitle(QStringLiteral("Cadastro de Unidades de Vendas"));
    GridPesq->setObjectName(QStringLiteral("GridUnidades"));

    auto* form = new QFormLayout(AreaCampos);
    Unidade = new QLineEdit(AreaCampos);
    Unidade->setObjectName(QStringLiteral("Unidade"));
    Unidade->setMaxLength(6);
    cadastroClassico::Maiusculas(Unidade);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(20);
    cadastroClassico::Maiusculas(Descricao);
    FatorConversao = new TNumEdit(AreaCampos);
    FatorConversao->setObjectName(QStringLiteral("FatorConversao"));
    FatorConversao->SetDecimals(2);
    FatorConversao->SetShowSeparator(true);
    FatorConversao->SetAlignment(Qt::AlignRight);
    lblObsFator = new QLabel(QStringLiteral("(em relação à unid. de saída padrão do produto)"), AreaCampos);
    lblObsFator->setObjectName(QStringLiteral("lblObsFator"));
    // The items must stand in the order of kDivide (0) and kMultiplica (1), because the code
    // compares and sets the choice by index.
    MultDivide = new TRadioGroup(QString(), {QStringLiteral("Divide"), QStringLiteral("Multiplica")}, 2, AreaCampos);
    MultDivide->setObjectName(QStringLiteral("MultDivide"));
    // The group's state follows its own rules (PCamposEnabled, LimpaCampos).
    MultDivide->setProperty("Tag", 99);
    MultDivide->SetItemIndex(kMultiplica);
    auto* fator = new QHBoxLayout;
    fator->addWidget(FatorConversao);
    fator->addWidget(lblObsFator);
    fator->addStretch();
    form->addRow(QStringLiteral("Unidade"), Unidade);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(QStringLiteral("Fator de Conversão"), fator);
    form->addRow(QString(), MultDivide);

    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    // In a dialog an auto-default button would answer Enter pressed in a field, so this one gives
    // that up.
    btnVideoTrei->setAutoDefault(false);
    form->addRow(QString(), btnVideoTrei);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFCdUnid::btnVideoTreiClick);

    TTextosCadastroSimples t;
    t.VazioAlteracao = kSemUnidade;
    t.VazioExclusao = kSemUnidade;
    t.VazioConsulta = kSemUnidade;
    t.VazioPesquisa = kSemUnidade;
    t.VazioNavegacao = kSemUnidade;
    t.CodigoBranco = QStringLiteral("Unidade não pode ficar em branco.");
    t.CodigoJaCadastrado = QStringLiteral("Unidade já cadastrada.");
    t.CodigoNaoCadastrado = QStringLiteral("Unidade de venda não cadastrada.");
    t.DescricaoBranco = QStringLiteral("A descrição não pode ficar em branco.");
    // The two fields must exist by now: the base class is handed their pointers together with the
    // messages.
    DefineSimples(Unidade, Descricao, t);
    // The grid takes no type-ahead; Delete there deletes at the deleting
    // level. Esc at idle closes only while Consulta is enabled. Coming back
    // to the window while idle reads the user's level anew.
    variantes_.BuscaIncremental = false;
    variantes_.FechaSoComConsulta = true;
    variantes_.ReleNivelOcioso = true;
    variantes_.EscondeSairNaPesquisa = true;

    // Ok saves through the register's own handler: a failed save is told
    // in the "Alerta" box instead of the error box.
    disconnect(BtOk, &QPushButton::clicked, this, nullptr);
    // This link has to be made after the disconnect, which drops all links from the button's click
    // to this object and would take this one too. A failed save is told inside BtOkUnidadeClick;
    // the catch is for what is thrown outside the transaction, for example by PExecutaOpcao, since
    // an exception must not travel through Qt's signal delivery.
    connect(BtOk, &QPushButton::clicked, this, [this] {
        try {
            BtOkUnidadeClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
}

TFCdUnid::~TFCdUnid() = default;

// With no choice made (index -1) this is false, the same answer as for Multiplica.
bool TFCdUnid::divide() const
{
    return MultDivide->ItemIndex() == kDivide;
}

// ---------------------------------------------------------------- fields

void TFCdUnid::PCamposEnabled(QObject* Componente, bool Liga)
{
    TCadastroSimples::PCamposEnabled(Componente, Liga);
    // Calls for a single widget leave the group alone; the whole screen or the field area settles
    // its state. As divide() reads the choice on display, the row has to be shown before the
    // fields are turned on: a stored "D" then enables the group, anything else leaves it disabled.
    if (Componente != this && Componente != AreaCampos)
        return;
    // Once a unit multiplies, nothing turns it back to dividing.
    MultDivide->setEnabled(Liga && divide());
    if (!Liga && !Navegando())
        MultDivide->SetItemIndex(-1);
}

// Choosing Multiplica here also makes divide() false, so turning the fields on for a cleared form
// leaves the group disabled and a new unit cannot be set to divide.
void TFCdUnid::LimpaCampos(QObject* Componente)
{
    TCadastroSimples::LimpaCampos(Componente);
    if (Componente == this || Componente == AreaCampos)
        MultDivide->SetItemIndex(kMultiplica);
}

void TFCdUnid::ExibeConsulta()
{
    // The row browsed keeps its choice on show.
    navegando_ = true;
    // The browsing flag goes up before the base call, so that fields turned off during that call
    // do not lose the choice in PCamposEnabled.
    TCadastroSimples::ExibeConsulta();
}

bool TFCdUnid::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The factor takes digits; of the other characters only Enter,
    // Backspace, the keypad's decimal key and the comma key.
    if (Objeto == FatorConversao && Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        const QString texto = k->text();
        const bool digito = texto.size() == 1 && texto.at(0).isDigit();
        // The main full stop and the keypad's decimal key can both arrive as Key_Period; the
        // keypad modifier tells them apart, and only the keypad's passes.
        const bool permitida = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter
                               || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Comma
                               || ((k->modifiers() & Qt::KeypadModifier) && k->key() == Qt::Key_Period);
        // Keys without printable text, such as arrows, Tab or Delete, go on to the base class. A
        // minus sign is printable, neither a digit nor in the permitted set, so it is swallowed
        // and no negative factor can be typed.
        if (!texto.isEmpty() && texto.at(0).isPrint() && !digito && !permitida)
            return true;
    }
    // A character typed in the search grid is kept and searches nothing;
    // the grid is back on its first row when it stands past either end.
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && GridPesq->isVisible()) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            busca_ += k->text();
            const int linha = GridPesq->currentIndex().row();
            if (GridPesq->model() && (linha < 0 || linha >= GridPesq->model()->rowCount()))
                GridPesq->setCurrentIndex(GridPesq->model()->index(0, 0));
            // Swallowing the key keeps it from the view, whose built-in keyboard search would
            // otherwise move the current row.
            return true;
        }
    }
    return TCadastroSimples::eventFilter(Objeto, Evento);
}

// ---------------------------------------------------------------- checks

QString TFCdUnid::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    // No format is refused here, so Valido is always true. Blanks are kept ("kg " becomes "KG ");
    // saving and deleting trim the field's text themselves.
    Valido = true;
    return Digitado.toUpper();
}

bool TFCdUnid::FatorConversaoExit2()
{
    // A disabled factor cannot be corrected by the user, so it passes unchecked; this lets
    // ValidaDados call the check in whatever mode the screen is.
    if (!FatorConversao->isEnabled())
        return true;
    const QString recusa = TCadastroUnidadesBO::ConfereFator(FatorConversao->Value());
    if (recusa.isEmpty())
        return true;
    // A refused factor is wiped before the message, so the user types a new one instead of editing
    // the old.
    FatorConversao->clear();
    TMessageUtil::MostrarAlerta(recusa, FatorConversao);
    return false;
}

bool TFCdUnid::FValidaUnidade()
{
    using Campo = TCadastroUnidadesBO::CampoUnidade;
    // The check gets the current choice too, because a unit may not be saved while it divides: a
    // row stored as "D" needs Multiplica chosen before Ok goes through.
    const auto recusa = TCadastroUnidadesBO::ConfereUnidade(Unidade->text(), Descricao->text(), divide());
    if (recusa.Aceita())
        return true;
    // The group takes the focus on its chosen item.
    QWidget* foco = recusa.Campo == Campo::MultDivide ? static_cast<QWidget*>(MultDivide->Botao(kDivide))
                    : recusa.Campo == Campo::Unidade  ? static_cast<QWidget*>(Unidade)
                                                      : static_cast<QWidget*>(Descricao);
    TMessageUtil::MostrarAlerta(recusa.Texto, foco);
    return false;
}

bool TFCdUnid::TeclaEnter(int& Tecla)
{
    // A refused factor zeroes the key and reports it as handled, so the base class does not act on
    // the Enter. An accepted one falls through to the base class like Enter in the other fields.
    if (focusWidget() == FatorConversao) {
        UltimaTecla = 0;
        if (!FatorConversaoExit2()) {
            Tecla = 0;
            return true;
        }
    }
    return TCadastroSimples::TeclaEnter(Tecla);
}

bool TFCdUnid::ValidaDados()
{
    // The checks stop at the first refusal, so the user gets one message at a time. The unit and
    // description are examined only when a row is about to be written; the other modes need just
    // the code and the factor.
    if (!ValidaCodigo() || !FatorConversaoExit2())
        return false;
    if (Opcao == QLatin1String("I") || Opcao == QLatin1String("A"))
        return FValidaUnidade();
    return true;
}

void TFCdUnid::BtOkUnidadeClick()
{
    if (!ValidaDados())
        return;
    // The save, its journal row and the commit go together; a failure
    // leaves nothing of them.
    if (!TransacaoCadastro().Tentar([this] { PGravaDados(); },
                                    [](const QString& Motivo) {
                                        TMessageUtil::MostrarAlerta(
                                            QStringLiteral("Impossível continuar com a alteração do registro pelo "
                                                           "seguinte motivo: ")
                                                + QLatin1Char('\r') + Motivo,
                                            nullptr, QStringLiteral("Alerta"));
                                    }))
        return;
    // Reached only when Tentar reports success, so a refused or failed save leaves the fields as
    // typed for another try. In modes other than "I" and "A" PGravaDados writes nothing and the
    // work is left to this call.
    PExecutaOpcao();
}

// ---------------------------------------------------------------- data

QStringList TFCdUnid::Codigos()
{
    return TCadastroUnidadesBO(Banco()).Unidades();
}

QStringList TFCdUnid::TitulosPesquisa() const
{
    // Four titles for the four cells LinhasPesquisa builds, matched by position; a column added to
    // one needs its place in the other.
    return {QStringLiteral("Unidade"), QStringLiteral("Descrição"), QStringLiteral("Fator de Conversão"),
            QStringLiteral("Mult/Divisão")};
}

QList<QStringList> TFCdUnid::LinhasPesquisa()
{
    QList<QStringList> r;
    for (const auto& u : TCadastroUnidadesBO(Banco()).Lista())
        r << QStringList{u->GetUnidade().trimmed(), u->GetDescricao().trimmed(), fatorExibido(u->GetFatorconversao()),
                         u->GetMultdivide().trimmed()};
    return r;
}

void TFCdUnid::PMostraDados()
{
    // No row comes back when the code is no longer stored, for instance after a deletion
    // elsewhere; the fields then keep what they showed.
    const auto u = TCadastroUnidadesBO(Banco()).Retorna(CodigoAtual());
    if (!u)
        return;
    Unidade->setText(u->GetUnidade().trimmed());
    Descricao->setText(u->GetDescricao().trimmed());
    FatorConversao->SetValue(u->GetFatorconversao());
    // Anything stored but "D" shows Multiplica.
    MultDivide->SetItemIndex(u->GetMultdivide().trimmed() == QLatin1String("D") ? kDivide : kMultiplica);
}

void TFCdUnid::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    const bool inclusao = Opcao == QLatin1String("I");
    const QString unidade = Unidade->text().trimmed();
    // A new unit is written as multiplying whatever the group shows; only an alteration reads the
    // choice.
    const TUnidades linha = TCadastroUnidadesBO::Linha(unidade, Descricao->text(), FatorConversao->Value(),
                                                       !inclusao && divide());
    // An alteration is keyed by the code of the current row and not by the text in the field. A
    // new unit has no stored row yet, so its typed code serves as key.
    TCadastroUnidadesBO(Banco()).Grava(linha, inclusao, inclusao ? unidade : CodigoAtual());
}

bool TFCdUnid::ExcluiExibido()
{
    // The result is kept first because the screen goes idle either way, whether the unit was
    // deleted, refused or the user said no.
    const bool excluida = PExclui(false);
    Opcao.clear();
    OpcaoInicial();
    return excluida;
}

// Deletes the unit in the code field after two separate looks at the products, one before the
// question and one after the yes; true only when the row went. DaGrade tells a call from the
// search grid, where a refusal must leave the grid as it is, from one on the single unit, where it
// cancels the operation or shows the browsed row again.
bool TFCdUnid::PExclui(bool DaGrade)
{
    const QString unidade = Unidade->text().trimmed();
    TCadastroUnidadesBO bo(Banco());
    const QString produtos = bo.ProdutosQueImpedem(unidade);
    if (!produtos.isEmpty()) {
        TMessageUtil::MostrarAlerta(produtos);
        if (!DaGrade)
            BtCancelarClick();
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão desta unidade de venda?")))
        return false;
    // Looked up only after the yes, so the longer list of linked products is not built for a
    // deletion the user gives up.
    const auto vinculos = bo.ProdutosComUnidade(unidade);
    if (!vinculos.isEmpty()) {
        // The list is shared outside this screen: it is emptied before filling, so lines from an
        // earlier use do not mix in, and again after being shown.
        listaInconsistencias::Limpar();
        for (const auto& [codigo, descricao] : vinculos)
            listaInconsistencias::Adicionar(
                codigo, descricao, QStringLiteral("A unidade não pode ser excluída, pois está vinculada ao produto."),
                QStringLiteral("Para excluir a unidade ") + unidade + QStringLiteral(" é preciso retirar o vínculo do "
                                                                                    "produto ")
                    + codigo + QStringLiteral(" - ") + descricao + QStringLiteral(".\r\rPara desvincular, utilize a "
                                                                                  "rotina 'Cadastros > Produtos > "
                                                                                  "Produtos'."),
                1);
        TMessageUtil::MostrarAlerta(QStringLiteral("A unidade ") + unidade
                                    + QStringLiteral(" não pode ser excluída, pois está vinculada a algum produto.\r"
                                                     "Para excluí-la é preciso retirar o vínculo do(s) produto(s)."
                                                     "\r\rA seguir será apresentada uma lista com o(s) produto(s) "
                                                     "no qual a unidade está vinculada."));
        listaInconsistencias::Exibir();
        listaInconsistencias::Limpar();
        if (Navegando() && !DaGrade)
            ExibeConsulta();
        return false;
    }
    // The exception ends here, so callers learn of a failed deletion only through the false result
    // and need no handler of their own.
    try {
        bo.Exclui(unidade);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Impossível continuar com a alteração do registro pelo seguinte "
                                                   "motivo: ")
                                        + QLatin1Char('\r') + MensagemDe(e),
                                    nullptr, QStringLiteral("Alerta"));
        return false;
    }
    return true;
}

void TFCdUnid::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADUNID"));
}

// ---------------------------------------------------------------- list

void TFCdUnid::CabecalhoLista(TPrintFast& Motor)
{
    // The numbers after the titles are print columns, and ImprimeLista writes its values at the
    // same 0, 13, 39 and 63. The widths leave room: a description of 20 characters starting at 13
    // ends before 39.
    cadastroClassico::CabecalhoLista(
        Motor, 77, QStringLiteral("Relatório de Unidades de Vendas"),
        QStringLiteral("Unidade,000;Descrição,013;Fator de Conversão,039;Mult/Divisão,063"));
}

void TFCdUnid::ImprimeLista()
{
    for (const auto& u : TCadastroUnidadesBO(Banco()).Lista()) {
        // The four calls build one printed line; only the last passes true, which closes it, so a
        // cell added after it must take that flag over.
        PFRel->ImprimeTexto(QString(), u->GetUnidade(), 0, false);
        PFRel->ImprimeTexto(QString(), u->GetDescricao(), 13, false);
        PFRel->ImprimeTexto(QString(), fatorTexto(u->GetFatorconversao()), 39, false);
        PFRel->ImprimeTexto(QString(), u->GetMultdivide(), 63, true);
    }
}
