/*
 * Keeps the manufacturers on the shared classic register screen, with a code given by the register
 * and an optional CNPJ. Besides the usual path from key set to fields and back to the BO, it has a
 * lookup by CNPJ that runs through pesquisaPorCnpj_: TeclaF5 arms it, CGCCPFExit2 carries it out
 * when Enter or the final validation reaches that field in an alteration, and OpcaoInicial disarms
 * it. A successful lookup positions conjunto_, shows the record and restarts the operation on it.
 * The search grid has its own type-ahead in eventFilter, which gathers the typed text in busca_.
 */
#include "registers/sales/screens/cad_fabri.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/print_fast.h"
#include "registers/sales/cadastro_fabricantes_bo.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemFabricante = QStringLiteral("Não existe nenhum fabricante cadastrado!");

}  // namespace

TFCdFabri::TFCdFabri(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroFabricantesBO(banco()).Codigos(); }),
                        true, Pai)
{
    setObjectName(QStringLiteral("FCdFabri"));
    setWindowTitle(QStringLiteral("Cadastro de Fabricantes"));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodFabric = new QLineEdit(AreaCampos);
    CodFabric->setObjectName(QStringLiteral("CodFabric"));
    CodFabric->setMaxLength(5);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(30);
    cadastroClassico::Maiusculas(Descricao);
    CGCCPF = new QLineEdit(AreaCampos);
    CGCCPF->setObjectName(QStringLiteral("CGCCPF"));
    // Fourteen digits are shown grouped, 12345678000195 as 12.345.678/0001-95. With nothing typed
    // text() still returns the separators, "../-", which is why PGravaDados looks for digits and
    // does not test for an empty text.
    CGCCPF->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btnVideoTrei->setAutoDefault(false);
    // The CNPJ comes before the description, as an inclusion starts on it.
    form->addRow(QStringLiteral("Código:"), CodFabric);
    form->addRow(QStringLiteral("CNPJ:"), CGCCPF);
    form->addRow(QStringLiteral("Descrição:"), Descricao);
    // Qt's default tab order follows creation, which would go from the code to the description and
    // then the CNPJ; these calls make it follow the rows on screen.
    QWidget::setTabOrder(CodFabric, CGCCPF);
    QWidget::setTabOrder(CGCCPF, Descricao);
    form->addRow(QString(), btnVideoTrei);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFCdFabri::btnVideoTreiClick);

    // The code is the register's: an inclusion shows it and never asks it.
    DefineCadastro(&conjunto_, CodFabric, false, QStringLiteral("Fabricante"));
    DefineClassico(Descricao, kSemFabricante, QStringLiteral("Código não cadastrado !"));
    // The search grid keeps the code in a hidden first column; its own
    // type-ahead looks for descriptions that begin with the text typed.
    variantes_.FechaSoComConsulta = true;
    // An idle window reads the user's level anew on return, and the next setting drops an
    // operation under way. BuscaIncremental is left alone here because eventFilter does the
    // type-ahead.
    variantes_.ReleNivelOcioso = true;
    variantes_.LargaAoVoltar = true;
}

TFCdFabri::~TFCdFabri() = default;

TCustomConnection* TFCdFabri::banco() const
{
    return dbMovanta::atual();
}

// ---------------------------------------------------------------- modes

void TFCdFabri::OpcaoInicial()
{
    // A lookup armed with F5 but never finished must not carry over into the next operation.
    pesquisaPorCnpj_ = false;
    TCadastroClassico::OpcaoInicial();
    BtSair->show();
}

void TFCdFabri::OpcaoInclusao()
{
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    // Closed after the base has prepared the fields, so the code ends disabled whatever the base
    // did. Its value comes from Inclui when the record is saved.
    CodFabric->setEnabled(false);
    apresentadorQt::focarSePuder(CGCCPF);
}

QString TFCdFabri::AvisoSemRegistros(const QString&) const
{
    return kSemFabricante;
}

// Opening the CNPJ is what makes the lookup possible, since CGCCPFExit2 accepts a closed field at
// once. The code still gets the focus, as typing it is the ordinary way in.
void TFCdFabri::AlteracaoPorCodigo()
{
    // The CNPJ is open beside the code for a lookup by CNPJ (F5).
    CGCCPF->setEnabled(true);
    apresentadorQt::focarSePuder(CodFabric);
}

QWidget* TFCdFabri::CampoAlteracao() const
{
    return CGCCPF;
}

TCadastroClassico::TGradePesquisa TFCdFabri::GradePesquisa()
{
    // The code goes in twice: column 0 is hidden and column 2 is the one the user sees.
    // eventFilter reads the description from column 1, so this order is shared with it.
    TGradePesquisa grade{{QString(), QStringLiteral("Descricao"), QStringLiteral("Código")}, {}, true};
    for (const auto& f : TCadastroFabricantesBO(banco()).Lista(true))
        grade.Linhas << QStringList{f->GetCodfabric().trimmed(), f->GetDescricao().trimmed(),
                                    f->GetCodfabric().trimmed()};
    return grade;
}

bool TFCdFabri::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Type-ahead by the beginning of the description, as typed in capitals;
    // a beginning no description has goes back to the first row and starts
    // the text afresh.
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && GridPesq->isVisible()) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_Escape) {
            // The arrows and Esc end the text being gathered, but the key still goes on to the
            // base to do its usual work.
            busca_.clear();
        } else if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            // Printable keys, the space included, extend the text. With rows ACO, ALFA and BETA,
            // typing "a" then "l" gives "A" and "AL" and selects rows 0 and 1; a following "z"
            // gives "ALZ", which matches nothing, so row 0 is selected and the text cleared.
            busca_ += k->text().toUpper();
            int linha = -1;
            // The linha < 0 condition stops the loop at the first match, so the topmost of several
            // matching rows wins.
            for (int i = 0; i < modeloPesquisa_->rowCount() && linha < 0; ++i)
                if (modeloPesquisa_->item(i, 1)->text().startsWith(busca_))
                    linha = i;
            if (linha < 0) {
                linha = 0;
                busca_.clear();
            }
            // In an empty grid row 0 does not exist, so the index is invalid and no row becomes
            // current.
            GridPesq->setCurrentIndex(modeloPesquisa_->index(linha, 1));
            // Returning true consumes the key, so neither the base filter nor the grid's own
            // keyboard search sees it.
            return true;
        }
    }
    return TCadastroClassico::eventFilter(Objeto, Evento);
}

void TFCdFabri::RegistroAnterior()
{
    // An empty set is answered here with a message of its own, so the base steps back only when
    // there is at least one code.
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe nenhum Fabricante !"));
        return;
    }
    TCadastroClassico::RegistroAnterior();
}

// An enabled code field with navegando_ off is the sign that a code is still being asked for. The
// flag only prepares the lookup, which CGCCPFExit2 carries out in mode A; the key goes on to the
// base in either case.
bool TFCdFabri::TeclaF5(int& Tecla)
{
    // F5 while a code is asked in an alteration, deletion or consultation:
    // the next Enter in the CNPJ field looks the manufacturer up by it.
    if ((Opcao == QLatin1String("A") || Opcao == QLatin1String("E") || Opcao == QLatin1String("C")) && !navegando_
        && CodFabric->isEnabled())
        pesquisaPorCnpj_ = true;
    return TCadastroClassico::TeclaF5(Tecla);
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCdFabri::ConfereCodigo(const QString& Digitado, bool)
{
    // The mode is not passed on, because an inclusion never asks the user for a code.
    return TCadastroFabricantesBO(banco()).ConfereCodigo(Digitado);
}

QString TFCdFabri::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroFabricantesBO::CodigoCompleto(Digitado);
}

TProximoCodigo TFCdFabri::CodigoProposto()
{
    return ProximoGuardadoOu([this] { return TCadastroFabricantesBO(banco()).ProximoCodigo(); });
}

// True lets the caller go on. False means stop, either because the CNPJ was refused or not found,
// or because the lookup has just opened a record and there is nothing more to do with this key or
// Ok.
bool TFCdFabri::CGCCPFExit2()
{
    if (!CGCCPF->isEnabled())
        return true;
    TCadastroFabricantesBO bo(banco());
    const TCodigoCadastro conferido = bo.ConfereCnpj(CGCCPF->text(), Opcao == QLatin1String("I"));
    // The BO decides whether the refused text is cleared or left for the user to correct.
    if (!conferido.Aceito()) {
        if (conferido.Limpa)
            CGCCPF->clear();
        TMessageUtil::MostrarAlerta(conferido.Recusa, CGCCPF, QStringLiteral("Atenção"));
        return false;
    }
    // An ordinary check ends here; only an alteration with a lookup armed continues.
    if (Opcao != QLatin1String("A") || !pesquisaPorCnpj_)
        return true;
    const QString codigo = bo.CodigoDoCnpj(CGCCPF->text());
    // Localizar does more than test: it moves conjunto_ to the code found, which PMostraDados
    // reads next. On failure pesquisaPorCnpj_ stays set, so another CNPJ can be typed and tried
    // without pressing F5 again.
    if (codigo.isEmpty() || !conjunto_.Localizar({codigo})) {
        CGCCPF->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum fabricante cadastrado com este CNPJ!"), CGCCPF);
        return false;
    }
    // The manufacturer found is opened for alteration.
    pesquisaPorCnpj_ = false;
    // The lookup is disarmed before this point so that it cannot run again from PExecutaOpcao. The
    // record is marked as selected and its fields filled first, since PExecutaOpcao then works on
    // the record shown.
    navegando_ = true;
    RegistroSelecionado = true;
    PMostraDados();
    PExecutaOpcao();
    // False although the lookup succeeded: TeclaEnter then swallows the key, and ValidaDados
    // fails, so the record just loaded is not taken as ready to save.
    return false;
}

bool TFCdFabri::DescricaoExit2()
{
    return cadastroClassico::CampoPreenchido(Descricao, QStringLiteral("Descrição não pode ficar em branco !"));
}

bool TFCdFabri::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    // Both checks may show messages and the CNPJ one queries the database. An exception counts as
    // a refusal after its message, as Qt does not support exceptions leaving an event handler.
    try {
        if (foco == CGCCPF)
            aceito = CGCCPFExit2();
        else if (foco == Descricao)
            aceito = DescricaoExit2();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TFCdFabri::ValidaDados()
{
    // The CNPJ step can also run an armed lookup, in which case it returns false and the
    // description is not checked.
    return ValidaCodigo() && CGCCPFExit2() && DescricaoExit2();
}

// ---------------------------------------------------------------- data

void TFCdFabri::PMostraDados()
{
    // The record is the one conjunto_ points to, so the set must be positioned before this call.
    // With no record found the fields stay as they were.
    const auto f = TCadastroFabricantesBO(banco()).Retorna(conjunto_.Atual(0));
    if (!f)
        return;
    CodFabric->setText(f->GetCodfabric().trimmed());
    CGCCPF->setText(f->GetCgccpf());
    Descricao->setText(f->GetDescricao().trimmed());
}

void TFCdFabri::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    // A CNPJ left empty is kept empty, not as the mask's separators.
    const QString cnpj =
        TCadastroFabricantesBO::Digitos(CGCCPF->text()).isEmpty() ? QString() : CGCCPF->text();
    TCadfabr f;
    f.SetDescricao(Descricao->text());
    TCadastroFabricantesBO bo(banco());
    if (Opcao == QLatin1String("I")) {
        f.SetCgccpf(cnpj.trimmed());
        // Inclui chooses the code, so f carries none. The result holds both the code given, shown
        // in the field in place of any proposed one, and the next, kept for CodigoProposto.
        const TCadastroFabricantesBO::TInclusao r = bo.Inclui(f);
        CodFabric->setText(r.Codigo);
        GuardaProximo(r.Proximo);
    } else {
        // In an alteration the code shown is the key of the record to change.
        f.SetCodfabric(CodFabric->text().trimmed());
        f.SetCgccpf(cnpj);
        bo.Altera(f);
    }
}

bool TFCdFabri::PExclui()
{
    const QString codigo = CodFabric->text().trimmed();
    TCadastroFabricantesBO bo(banco());
    // A manufacturer in use is refused before any question. True is returned only once Exclui has
    // come back without an exception.
    if (bo.EmUso(codigo)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Este Fabricante está sendo utilizado no Cadastro de Produto,\rnão é possível excluí-lo!"));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão?")))
        return false;
    bo.Exclui(codigo);
    return true;
}

void TFCdFabri::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADFABRI"));
}

// ---------------------------------------------------------------- list

void TFCdFabri::CabecalhoLista(TPrintFast& Motor)
{
    // Position 030 of the description must match the column ImprimeLista prints it at.
    cadastroClassico::CabecalhoLista(Motor, 77, QStringLiteral("Relatorio De Fabricantes"),
                                     QStringLiteral("Codigo,000;Descricao,030"));
}

void TFCdFabri::ImprimeLista()
{
    // Lista gets false here and true in GradePesquisa, so the print and the search grid do not ask
    // for the same listing.
    for (const auto& f : TCadastroFabricantesBO(banco()).Lista(false)) {
        PFRel->ImprimeTexto(QString(), f->GetCodfabric(), 0, false);
        PFRel->ImprimeTexto(QString(), f->GetDescricao(), 30, true);
    }
}
