/*
 * Runs the screen where common grades are registered, browsed, searched, deleted and printed. The
 * base classes drive the modes and call back into the overrides here, which move data between the
 * fields and TCadastroGradesBO. Opcao holds the mode letter and decides whether saving does
 * anything. The group code leads the subgroup fields: each change of its text reloads the
 * description and the subgroup list, and the later checks rely on that having happened. A business
 * object is built for each operation on the current connection, so the form keeps none between
 * calls.
 */
#include "model/produto/grades/screens/cad_grade.h"

#include "core/conexao/conexao.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "model/produto/grades/cadastro_grades_bo.h"
#include "model/produto/tabelas/cadastro_grupos_bo.h"
#include "model/produto/tabelas/cadastro_subgrupos_bo.h"
#include "model/produto/grades/grade_comum.h"
#include "model/produto/tabelas/gruprod.h"
#include "model/produto/tabelas/subgrup.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "printing/print_fast.h"
#include "rotinas/diarios/tratamento_offline.h"
#include "shell/pesquisa/screens/filtro_gr.h"
#include "shell/menu/screens/menu_itens.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemGrade = QStringLiteral("Não existe nenhuma grade cadastrada!");

QLineEdit* campoGrade(QWidget* Pai, const char* Nome, int Tamanho, bool Maiusculas)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    if (Maiusculas)
        cadastroClassico::Maiusculas(e);
    return e;
}

}  // namespace

// The key set gets a function rather than a list, so the codes can be read from the table again
// when they are needed. The function depends only on banco(), which uses no field of this form.
TCdGrade::TCdGrade(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroGradesBO(banco()).Codigos(); }), true, Pai)
{
    setObjectName(QStringLiteral("CdGrade"));
    setWindowTitle(QStringLiteral("Cadastro de Grade Comum"));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodGrade = campoGrade(AreaCampos, "CodGrade", 4, false);
    Descricao = campoGrade(AreaCampos, "Descricao", 15, true);
    DescCompleta = campoGrade(AreaCampos, "DescCompleta", 50, true);
    CodGrupo = campoGrade(AreaCampos, "CodGrupo", 3, false);
    DescGrupo = new QLabel(AreaCampos);
    DescGrupo->setObjectName(QStringLiteral("DescGrupo"));
    CodSubGrupo = campoGrade(AreaCampos, "CodSubGrupo", 3, false);
    CbSubGrupo = new QComboBox(AreaCampos);
    CbSubGrupo->setObjectName(QStringLiteral("CbSubGrupo"));
    BtIncluiGrupo = BotaoTela(AreaCampos, "BtIncluiGrupo", QStringLiteral("+"));
    BtIncluiSubGrupo = BotaoTela(AreaCampos, "BtIncluiSubGrupo", QStringLiteral("+"));
    auto* grupo = new QHBoxLayout;
    grupo->addWidget(CodGrupo);
    grupo->addWidget(BtIncluiGrupo);
    grupo->addWidget(DescGrupo, 1);
    auto* subgrupo = new QHBoxLayout;
    subgrupo->addWidget(CodSubGrupo);
    subgrupo->addWidget(BtIncluiSubGrupo);
    subgrupo->addWidget(CbSubGrupo, 1);
    form->addRow(QStringLiteral("Código"), CodGrade);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(QStringLiteral("Descrição Completa"), DescCompleta);
    form->addRow(QStringLiteral("Grupo"), grupo);
    form->addRow(QStringLiteral("Sub-Grupo"), subgrupo);
    DefineCadastro(&conjunto_, CodGrade, true, QStringLiteral("Grade;a"));
    DefineClassico(Descricao, kSemGrade, QStringLiteral("Código não cadastrado!"));

    // textChanged also fires when the program sets the text, so loading a grade or picking a group
    // from the search refreshes the subgroups without a separate call.
    connect(CodGrupo, &QLineEdit::textChanged, this, [this] { grupoAlterado(); });
    // textEdited fires only for the user's typing. The combo can therefore write the code field
    // below without this handler answering back. A code not in the list gives index -1, which
    // leaves the combo without a selection.
    connect(CodSubGrupo, &QLineEdit::textEdited, this, [this](const QString& t) {
        CbSubGrupo->setCurrentIndex(CbSubGrupo->findData(FStrZero(t, 3)));
    });
    connect(CbSubGrupo, &QComboBox::activated, this,
            [this](int i) { CodSubGrupo->setText(CbSubGrupo->itemData(i).toString()); });
    // The filter lets eventFilter show the F2 hint when either code field gains focus.
    CodGrupo->installEventFilter(this);
    CodSubGrupo->installEventFilter(this);
    variantes_.BuscaIncremental = true;
    connect(BtIncluiGrupo, &QPushButton::clicked, this, &TCdGrade::BtIncluiGrupoClick);
    connect(BtIncluiSubGrupo, &QPushButton::clicked, this, &TCdGrade::BtIncluiSubGrupoClick);
}

TCdGrade::~TCdGrade() = default;

TCustomConnection* TCdGrade::banco() const
{
    return dbMovanta::atual();
}

// Tells whether this workstation is an offline client, that is, one that uses the offline mode and
// is not its server. The field starts at -1 for "not asked yet" and then holds 0 or 1, so the
// question is put once per form and a later change of the setting shows only in a new form.
bool TCdGrade::clienteIntegracao()
{
    if (clienteIntegracao_ < 0) {
        TTratamentoOffline offline(TConexao::getInstancia()->GetConexao());
        clienteIntegracao_ = offline.UtilizaOffline() && !offline.EhServidor() ? 1 : 0;
    }
    return clienteIntegracao_ == 1;
}

bool TCdGrade::PermiteIncluir()
{
    // The user's own permission comes first; when it is refused, the workstation is not looked up
    // at all. The other two permissions follow the same pattern.
    return TFrmCadastroBasico::PermiteIncluir() && !clienteIntegracao();
}

bool TCdGrade::PermiteAlterar()
{
    return TFrmCadastroBasico::PermiteAlterar() && !clienteIntegracao();
}

bool TCdGrade::PermiteExcluir()
{
    return TFrmCadastroBasico::PermiteExcluir() && !clienteIntegracao();
}

void TCdGrade::grupoAlterado()
{
    // The group's description and subgroups follow the code as it is typed.
    const QString codigo = CodGrupo->text().trimmed();
    CbSubGrupo->clear();
    DescGrupo->clear();
    if (codigo.isEmpty()) {
        // A subgroup belongs to a group, so it cannot stay behind when the group is emptied;
        // PGravaDados applies the same rule on saving.
        CodSubGrupo->clear();
    } else if (const auto g = TCadastroGruposBO(banco()).Retorna(TCadastroGruposBO::CodigoCompleto(codigo))) {
        DescGrupo->setText(g->GetDescricao().trimmed());
        TCadastroSubgruposBO subgrupos(banco());
        for (const QString& s : subgrupos.CodigosDoGrupo(g->GetCodgrupo().trimmed())) {
            // The item shows the description, or the bare code when the subgroup's row is not
            // found. The code is its data in both cases, and the lookups by findData depend on
            // that.
            const auto sg = subgrupos.Retorna(g->GetCodgrupo().trimmed(), s);
            CbSubGrupo->addItem(sg ? sg->GetDescricao().trimmed() : s, s);
        }
        // The subgroup code already in the field picks the entry. If it is not one of this group's
        // subgroups, nothing is selected.
        CbSubGrupo->setCurrentIndex(CbSubGrupo->findData(CodSubGrupo->text().trimmed()));
    }
    // The description doubles as the sign that the group was found. The test of CodGrupo keeps the
    // subgroup fields closed while the form only displays a grade.
    const bool subgrupo = !DescGrupo->text().isEmpty() && CodGrupo->isEnabled();
    CodSubGrupo->setEnabled(subgrupo);
    CbSubGrupo->setEnabled(subgrupo);
}

// ---------------------------------------------------------------- modes

void TCdGrade::OpcaoInclusao()
{
    navegando_ = false;
    TFrmCadastroBasico::OpcaoInclusao();
    // The fields must be enabled before grupoAlterado runs, because it reads CodGrupo's enabled
    // state; it then closes the subgroup fields again as long as no group is found.
    PCamposEnabled(AreaCampos, true);
    grupoAlterado();
    CodGrade->setText(TCadastroGradesBO(banco()).ProximoCodigo());
    apresentadorQt::focarSePuder(CodGrade);
}

void TCdGrade::OpcaoAlteracao()
{
    // A grade on display proves the register is not empty, so the check and its warning are needed
    // only without one.
    if (!RegistroSelecionado && VazioAvisa(kSemGrade))
        return;
    // Taken before the base call so that the steps after it depend on how the method was entered,
    // whatever the base does to the flag.
    const bool exibida = RegistroSelecionado;
    TFrmCadastroBasico::OpcaoAlteracao();
    if (exibida) {
        grupoAlterado();
        apresentadorQt::focarSePuder(Descricao);
    }
}

void TCdGrade::OpcaoExclusao()
{
    // A grade on display is deleted directly, and PExclui's answer decides how the screen goes on.
    // Without one, the base class runs its own deletion steps once the register is known to hold
    // something.
    if (RegistroSelecionado) {
        RegistroSelecionado = false;
        HabilitaBotoes(false);
        DefineStatus(QStringLiteral("Exclusão"));
        SegueExclusao(PExclui());
        return;
    }
    if (VazioAvisa(kSemGrade))
        return;
    TFrmCadastroBasico::OpcaoExclusao();
}

void TCdGrade::OpcaoConsulta()
{
    if (VazioAvisa(kSemGrade))
        return;
    TFrmCadastroBasico::OpcaoConsulta();
}

void TCdGrade::OpcaoPesquisa()
{
    if (VazioAvisa(kSemGrade))
        return;
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    QList<QStringList> linhas;
    // The five cells of each row must keep the order of the headings passed below.
    for (const auto& g : TCadastroGradesBO(banco()).Lista())
        linhas << QStringList{g->GetCodgrade().trimmed(), g->GetDescricao().trimmed(),
                              g->GetDescgradecompleta().trimmed(), g->GetCodgrupo().trimmed(),
                              g->GetCodsubgrupo().trimmed()};
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {QStringLiteral("Cód. Grade"), QStringLiteral("Descrição"),
                                      QStringLiteral("Desc.Completa"), QStringLiteral("Grupo"),
                                      QStringLiteral("Sub-Grupo")},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    GridPesq->setFocus();
}

void TCdGrade::ExibeConsulta()
{
    busca_.clear();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    // Mode "P" is neither inclusion nor alteration, so PGravaDados writes nothing while a grade is
    // merely shown.
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TCdGrade::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroGradesBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TCdGrade::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroGradesBO::CodigoCompleto(Digitado);
}

void TCdGrade::AbreAlteracao()
{
    TCadastroClassico::AbreAlteracao();
    // Opening the fields does not change the group's text, so no signal fires; this call brings
    // the subgroup fields in line with the now editable group.
    grupoAlterado();
}

// Cleans a description instead of refusing it: the result is true in either case, and a text
// without special characters is left untouched. Otherwise the user is warned first and the field
// then receives the cleaned text.
bool TCdGrade::limpaTexto(QLineEdit* Campo, const QString& Nome)
{
    const QString texto = Campo->text().trimmed();
    if (!TFuncoes::ContemCaracterEspecial(texto))
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral(u"Não é permitido utilizar nenhum dos caracteres abaixo na ") + Nome
        + QStringLiteral(u":\r&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖ"
                         u"ÙÚÛÜÇÝŸÑ€\r\rSe na ")
        + Nome + QStringLiteral(u" houver algum dos caracteres citados acima, os mesmos serão removidos antes da "
                                u"gravação dos dados."));
    // Double spaces are removed last, so that any left by the character replacement go too.
    Campo->setText(TFuncoes::RemoverEspacosDuplos(TFuncoes::TrocarAcentos(texto, true)));
    return true;
}

bool TCdGrade::ValidaDescricao()
{
    // A disabled field cannot have been edited, so it passes; the checks below start the same way.
    if (!Descricao->isEnabled())
        return true;
    if (Descricao->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não pode ficar em branco!"), Descricao);
        return false;
    }
    return limpaTexto(Descricao, QStringLiteral("descrição da grade"));
}

bool TCdGrade::ValidaDescCompleta()
{
    if (!DescCompleta->isEnabled() || DescCompleta->text().trimmed().isEmpty())
        return true;
    return limpaTexto(DescCompleta, QStringLiteral("descrição completa da grade"));
}

bool TCdGrade::ValidaGrupo()
{
    // Clears the F2 hint that eventFilter put in the status line.
    DefineStatus(QString());
    if (!CodGrupo->isEnabled() || CodGrupo->text().trimmed().isEmpty())
        return true;
    // Setting the completed code runs grupoAlterado at once if the text changed, so DescGrupo is
    // up to date when the next test reads it.
    CodGrupo->setText(FStrZero(CodGrupo->text(), 3));
    if (DescGrupo->text().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem grupos cadastrados com esse código!"), CodGrupo);
        return false;
    }
    return true;
}

bool TCdGrade::ValidaSubGrupo()
{
    if (!CodSubGrupo->isEnabled() || CodSubGrupo->text().trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(CodSubGrupo->text(), 3);
    CodSubGrupo->setText(codigo);
    // The combo holds only the current group's subgroups, so a code that exists under another
    // group is refused here as well.
    const int i = CbSubGrupo->findData(codigo);
    if (i < 0) {
        CodSubGrupo->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Sub-grupo não cadastrado!"), CodSubGrupo);
        return false;
    }
    CbSubGrupo->setCurrentIndex(i);
    return true;
}

void TCdGrade::BtIncluiGrupoClick()
{
    AbrirTelaMenu(QStringLiteral("CadGrup"));
}

void TCdGrade::BtIncluiSubGrupoClick()
{
    AbrirTelaMenu(QStringLiteral("CadSbGr"));
}

// In the two code fields F2 opens the matching register and is consumed by zeroing the key;
// everywhere else it keeps the base class's meaning.
bool TCdGrade::TeclaF2(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == CodGrupo || foco == CodSubGrupo) {
        Tecla = 0;
        if (foco == CodGrupo)
            BtIncluiGrupoClick();
        else
            BtIncluiSubGrupoClick();
        return false;
    }
    return TFrmCadastroBasico::TeclaF2(Tecla);
}

// Checks only the field being left; ValidaDados repeats all the checks before saving.
bool TCdGrade::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    try {
        if (foco == CodGrupo && CodGrupo->isEnabled() && CodGrupo->text().trimmed().isEmpty()) {
            // No code typed: the group is picked from the search.
            QString codigo;
            QString descricao;
            TFFiltroGr::Localiza(banco(), codigo, descricao);
            // The code goes in before the description, because its change handler clears
            // DescGrupo. If the search returns no code, the group stays empty and ValidaGrupo
            // accepts that.
            CodGrupo->setText(codigo);
            DescGrupo->setText(descricao);
        }
        if (foco == Descricao)
            aceito = ValidaDescricao();
        else if (foco == DescCompleta)
            aceito = ValidaDescCompleta();
        else if (foco == CodGrupo)
            aceito = ValidaGrupo();
        else if (foco == CodSubGrupo)
            aceito = ValidaSubGrupo();
    } catch (const std::exception& e) {
        // An error from a lookup is shown and treated as a refused value, so it does not escape
        // from the key handling.
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    if (!aceito) {
        // Zeroing the key and skipping the base class stops the Enter here, so the user stays with
        // the refused field.
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TCdGrade::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::FocusIn && (Objeto == CodGrupo || Objeto == CodSubGrupo))
        DefineStatus(Objeto == CodGrupo
                         ? QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir um Grupo.")
                         : QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir um Sub-grupo."));
    // The event goes on to the base class in every case; the hint does not consume it.
    return TCadastroClassico::eventFilter(Objeto, Evento);
}

bool TCdGrade::ValidaDados()
{
    // Stops at the first failure, so one problem is reported at a time. The group comes before the
    // subgroup because completing its code may reload the list the subgroup is checked against.
    return ValidaCodigo() && ValidaDescricao() && ValidaDescCompleta() && ValidaGrupo() && ValidaSubGrupo();
}

// ---------------------------------------------------------------- data

void TCdGrade::PMostraDados()
{
    const auto g = TCadastroGradesBO(banco()).Retorna(conjunto_.Atual(0));
    // If the row is gone, the fields keep what they showed.
    if (!g)
        return;
    CodGrade->setText(g->GetCodgrade().trimmed());
    Descricao->setText(g->GetDescricao().trimmed());
    DescCompleta->setText(g->GetDescgradecompleta().trimmed());
    // The subgroup goes in before the group: the group's change handler reads this field to select
    // the combo entry and would otherwise look for the previous grade's subgroup.
    CodSubGrupo->setText(g->GetCodsubgrupo().trimmed());
    CodGrupo->setText(g->GetCodgrupo().trimmed());
}

void TCdGrade::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TGradeComum g;
    g.SetCodgrade(CodGrade->text().trimmed());
    g.SetDescricao(Descricao->text().trimmed());
    g.SetDescgradecompleta(DescCompleta->text().trimmed());
    g.SetCodgrupo(CodGrupo->text().trimmed());
    g.SetCodsubgrupo(CodGrupo->text().trimmed().isEmpty() ? QString() : CodSubGrupo->text().trimmed());
    // The flag separates a new row ("I") from a change to an existing one ("A").
    TCadastroGradesBO(banco()).Grava(g, Opcao == QLatin1String("I"));
}

// Asks first, then looks for a reason not to delete, and deletes only when that text is empty. A
// false result means the grade is still there.
bool TCdGrade::PExclui()
{
    const QString codigo = CodGrade->text().trimmed();
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão?")))
        return false;
    TCadastroGradesBO grades(banco());
    const QString uso = grades.ImpedimentoExclusao(codigo);
    if (!uso.isEmpty()) {
        TMessageUtil::MostrarAlerta(uso);
        return false;
    }
    grades.Exclui(codigo);
    return true;
}

// ---------------------------------------------------------------- list

void TCdGrade::CabecalhoLista(TPrintFast& Motor)
{
    cadastroClassico::CabecalhoLista(
        Motor, 80, QStringLiteral("Relatório Grade/Especificaçao"),
        QStringLiteral("Código,000;Descrição,007;Descrição Completa,025;Grupo,065;SubGrupo,072"));
}

void TCdGrade::ImprimeLista()
{
    for (const auto& g : TCadastroGradesBO(banco()).Lista()) {
        PFRel->ImprimeTexto(QString(), g->GetCodgrade(), 1, false);
        PFRel->ImprimeTexto(QString(), g->GetDescricao(), 7, false);
        // The cut keeps the columns apart: 40 characters from column 25 end at 64, just before the
        // group at 66, although the field accepts 50.
        PFRel->ImprimeTexto(QString(), g->GetDescgradecompleta().left(40), 25, false);
        PFRel->ImprimeTexto(QString(), g->GetCodgrupo(), 66, false);
        PFRel->ImprimeTexto(QString(), g->GetCodsubgrupo(), 75, true);
    }
}
