/*
 * Runs the family register as a small state machine: Opcao holds the current operation, and the
 * Opcao... methods enter it. A typed code goes through ValidaCodigo, which positions conjunto_ and
 * loads the record; PMostraDados then fills familia_ and the fields. Confirming an inclusion or
 * alteration passes through ValidaDados before PGravaDados builds a new TFamilia from the fields.
 * While browsing, navegando_ is true and the code on screen decides which neighbour comes next, so
 * conjunto_, familia_ and the fields have to move together. Data access goes through a short-lived
 * TCadastroFamiliasBO.
 */
#include "model/produto/tabelas/screens/form_familias.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_familias_bo.h"
#include "model/produto/tabelas/familia.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Shared by the search grid and the printed list, so both read alike. Only 1 gives Sim; 0 or any
// other value gives Não.
QString simNao(int Receitas)
{
    return Receitas == 1 ? QStringLiteral("Sim") : QStringLiteral("Não");
}

}  // namespace

// The key set receives a callback instead of a list: each run queries the codes through a new
// TCadastroFamiliasBO, so the form keeps no code list of its own.
TFormFamiliasProdutos::TFormFamiliasProdutos(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroFamiliasBO(banco()).Codigos(); }), false,
                        Pai)
{
    setObjectName(QStringLiteral("FormFamiliasProdutos"));
    setWindowTitle(QStringLiteral("Cadastro de Famílias de Produtos"));
    const std::pair<QPushButton*, const char*> dicas[] = {
        {BtIncluir, "F2 - Inclusão"},          {BtAlterar, "F3 - Alteração"},     {BtExcluir, "F4 - Exclusão"},
        {BtConsulta, "F5 - Consulta"},         {BtLista, "F6 - Lista"},           {BtPesquisa, "F8 - Pesquisa"},
        {BtSair, "Sair <ESC>"},                {BtAnterior, "Anterior <Alt + N>"}, {BtProximo, "Próximo <Alt + P>"},
        {BtOk, "Ok <Alt + O>"},                {BtCancelar, "Cancelar <ESC>"},    {BtVoltar, "Voltar <Alt + V>"},
    };
    // The hints are narrow literals with accented letters, so they are decoded as UTF-8
    // explicitly.
    for (const auto& [botao, dica] : dicas)
        botao->setToolTip(QString::fromUtf8(dica));

    auto* form = new QFormLayout(AreaCampos);
    EditCodigo = new QLineEdit(AreaCampos);
    EditCodigo->setObjectName(QStringLiteral("EditCodigo"));
    EditCodigo->setMaxLength(2);
    // The pattern also accepts an empty text, so the validator only keeps out non-digits;
    // ValidaCodigo is what refuses a blank code.
    EditCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditCodigo));
    EditDescricao = new QLineEdit(AreaCampos);
    EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
    EditDescricao->setMaxLength(30);
    cadastroClassico::Maiusculas(EditDescricao);
    CheckBoxReceitaObr = new QCheckBox(QStringLiteral("Cadastro de receitas obrigatório"), AreaCampos);
    CheckBoxReceitaObr->setObjectName(QStringLiteral("CheckBoxReceitaObr"));
    DiasEstMaximo = new TNumEdit(AreaCampos);
    DiasEstMaximo->setObjectName(QStringLiteral("DiasEstMaximo"));
    DiasEstMaximo->SetDecimals(0);
    DiasEstMinimo = new TNumEdit(AreaCampos);
    DiasEstMinimo->setObjectName(QStringLiteral("DiasEstMinimo"));
    DiasEstMinimo->SetDecimals(0);
    CoeficienteSeguranca = new TNumEdit(AreaCampos);
    CoeficienteSeguranca->setObjectName(QStringLiteral("CoeficienteSeguranca"));
    CoeficienteSeguranca->SetDecimals(2);
    form->addRow(QStringLiteral("Código"), EditCodigo);
    form->addRow(QStringLiteral("Descrição"), EditDescricao);
    form->addRow(CheckBoxReceitaObr);
    form->addRow(QStringLiteral("Dias de estoque máximo"), DiasEstMaximo);
    form->addRow(QStringLiteral("Dias de estoque mínimo"), DiasEstMinimo);
    form->addRow(QStringLiteral("% Coeficiente de segurança"), CoeficienteSeguranca);
    // Comes after the fields are built, because it receives the EditCodigo pointer and the key set
    // that later lookups position.
    DefineCadastro(&conjunto_, EditCodigo, false, QStringLiteral("Família;a"));

    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    // The prescription box is offered only when both parameters hold, P in the first and S in the
    // second; a null paracad counts as no. The choice is made once, when the form is built.
    const bool receitas = paracad && paracad->GetGravarreceitas().trimmed() == QLatin1String("P")
                          && paracad->GetDadosoftalmologicoscli().trimmed() == QLatin1String("S");
    CheckBoxReceitaObr->setVisible(receitas);
    if (!receitas)
        CheckBoxReceitaObr->setProperty("Tag", 99);
}

TFormFamiliasProdutos::~TFormFamiliasProdutos() = default;

TCustomConnection* TFormFamiliasProdutos::banco() const
{
    return ConexaoPrincipal();
}

// Guard for the operations that need an existing family: true means the caller must stop, as the
// form has already warned and gone back to its initial state. Verbo completes the sentence, so
// "alterar" gives "Nenhum registro para alterar." While browsing a family is already on screen, so
// the count is not queried.
bool TFormFamiliasProdutos::nenhumRegistro(const QString& Verbo)
{
    if (navegando_ || TCadastroFamiliasBO(banco()).Quantidade() > 0)
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum registro para ") + Verbo + QStringLiteral("."));
    Opcao.clear();
    OpcaoInicial();
    return true;
}

// ---------------------------------------------------------------- modes

void TFormFamiliasProdutos::OpcaoInicial()
{
    // Ends browsing and drops the loaded family, so nothing from the previous operation carries
    // over into the next.
    navegando_ = false;
    familia_.reset();
    cadastroClassico::MostraModos(*this, true);
    TFrmCadastroBasico::OpcaoInicial();
    // Done after the base call, so both browse buttons end up off whatever state the base leaves
    // them in.
    BtAnterior->setEnabled(false);
    BtProximo->setEnabled(false);
}

// Starts a new family with the next code proposed and the focus on the description. The code is
// filled after the base call, so the proposal is what remains in the field; the user may still
// type another, which ValidaDados checks for duplicates.
void TFormFamiliasProdutos::OpcaoInclusao()
{
    navegando_ = false;
    TFrmCadastroBasico::OpcaoInclusao();
    EditCodigo->setText(TCadastroFamiliasBO(banco()).ProximoCodigo());
    apresentadorQt::focarSePuder(EditDescricao);
}

void TFormFamiliasProdutos::OpcaoAlteracao()
{
    if (nenhumRegistro(QStringLiteral("alterar")))
        return;
    // Read before the base call, so the focus decision rests on whether a record was selected on
    // entry. With one selected the code needs no typing, and the description is the first field to
    // edit.
    const bool exibida = RegistroSelecionado;
    TFrmCadastroBasico::OpcaoAlteracao();
    if (exibida)
        apresentadorQt::focarSePuder(EditDescricao);
}

// Two ways to delete. With a record selected, the family on screen is deleted at once after the
// confirmation; otherwise the base asks for a code and ValidaCodigo does the deletion once it is
// found.
void TFormFamiliasProdutos::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        RegistroSelecionado = false;
        HabilitaBotoes(false);
        DefineStatus(QStringLiteral("Exclusão"));
        PExclui(EditCodigo->text().trimmed());
        // Still browsing means that a family remains to be shown: the neighbour PExclui moved to,
        // or the same one if the deletion was refused. When the last family goes, PExclui clears
        // navegando_ and this step is skipped.
        if (navegando_)
            ExibeConsulta();
        return;
    }
    if (nenhumRegistro(QStringLiteral("excluir")))
        return;
    TFrmCadastroBasico::OpcaoExclusao();
}

void TFormFamiliasProdutos::OpcaoConsulta()
{
    if (nenhumRegistro(QStringLiteral("consultar")))
        return;
    TFrmCadastroBasico::OpcaoConsulta();
    // Set after the base call, so that OK is available to confirm the code typed for the
    // consultation.
    BtOk->setEnabled(true);
}

void TFormFamiliasProdutos::OpcaoLista()
{
    if (nenhumRegistro(QStringLiteral("listar")))
        return;
    TFrmCadastroBasico::OpcaoLista();
}

// Fills the grid with every family from a new query and switches to the search mode. Column 0 must
// stay the code, because the Delete key handling in eventFilter reads it from there.
void TFormFamiliasProdutos::OpcaoPesquisa()
{
    if (nenhumRegistro(QStringLiteral("pesquisar")))
        return;
    TFrmCadastroBasico::OpcaoPesquisa();
    QList<QStringList> linhas;
    for (const auto& f : TCadastroFamiliasBO(banco()).Lista())
        linhas << QStringList{f->GetCodigo().trimmed(),
                              f->GetDescricao().trimmed(),
                              simNao(f->GetReceitasobrigatorias()),
                              QString::number(f->GetDiasestminimo()),
                              QString::number(f->GetDiasestmaximo()),
                              formatoBR::numero(f->GetCoeficienteseguranca(), 2)};
    cadastroClassico::PreencherGrade(
        GridPesq, modeloPesquisa_.get(),
        {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Receitas Obrigatórias"),
         QStringLiteral("Dias est. mínimo"), QStringLiteral("Dias est. máximo"), QStringLiteral("%Coeficiente de seg.")},
        linhas);
    cadastroClassico::MostraModos(*this, false);
    Opcao = QStringLiteral("P");
    GridPesq->setFocus();
}

// Copies a family to the fields without touching conjunto_ or familia_; callers keep those two in
// step themselves. The box is checked only for the value 1.
void TFormFamiliasProdutos::exibe(const TFamilia& Familia)
{
    EditCodigo->setText(Familia.GetCodigo().trimmed());
    EditDescricao->setText(Familia.GetDescricao().trimmed());
    CheckBoxReceitaObr->setChecked(Familia.GetReceitasobrigatorias() == 1);
    DiasEstMaximo->SetValue(Familia.GetDiasestmaximo());
    DiasEstMinimo->SetValue(Familia.GetDiasestminimo());
    CoeficienteSeguranca->SetValue(Familia.GetCoeficienteseguranca());
}

// Enables each browse button only if a neighbour exists on that side of the code on screen. With
// families 01, 03 and 07, showing 01 leaves only next enabled, 03 both, and 07 only previous.
void TFormFamiliasProdutos::limitesNavegacao()
{
    const QString codigo = EditCodigo->text().trimmed();
    TCadastroFamiliasBO familias(banco());
    BtAnterior->setEnabled(familias.Anterior(codigo) != nullptr);
    BtProximo->setEnabled(familias.Proxima(codigo) != nullptr);
}

// The record is shown first because limitesNavegacao works from the code in EditCodigo. Setting
// navegando_ last marks that a family is on screen, which nenhumRegistro and OpcaoExclusao rely
// on.
void TFormFamiliasProdutos::ExibeConsulta()
{
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    limitesNavegacao();
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

// Looks for the neighbour by the code on screen, so gaps in the numbering do not matter: from 03
// it may go to 07. At the end no family comes back, the current one stays, and only the buttons
// are refreshed.
void TFormFamiliasProdutos::RegistroProximo()
{
    if (auto f = TCadastroFamiliasBO(banco()).Proxima(EditCodigo->text().trimmed())) {
        // The set follows the move, because PMostraDados later reads the family at the set's
        // position. It has to come before the std::move, which empties f.
        conjunto_.Localizar({f->GetCodigo().trimmed()});
        familia_ = std::move(f);
        exibe(*familia_);
    }
    limitesNavegacao();
}

// Mirror of RegistroProximo towards the lower codes, with the same rule that the set, familia_ and
// the fields move together.
void TFormFamiliasProdutos::RegistroAnterior()
{
    if (auto f = TCadastroFamiliasBO(banco()).Anterior(EditCodigo->text().trimmed())) {
        conjunto_.Localizar({f->GetCodigo().trimmed()});
        familia_ = std::move(f);
        exibe(*familia_);
    }
    limitesNavegacao();
}

// ---------------------------------------------------------------- checks

bool TFormFamiliasProdutos::ValidaCodigo()
{
    UltimaTecla = 0;
    // A disabled code field means the family was already found and locked for alteration, so there
    // is nothing to look up again.
    if (!EditCodigo->isEnabled())
        return true;
    if (EditCodigo->text().trimmed().isEmpty()) {
        EditCodigo->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("O campo do código não pode ficar em branco."), EditCodigo);
        return false;
    }
    // The code is brought to its two-position form and written back, so the lookup, the screen and
    // the later save use the same text.
    const QString codigo = FStrZero(EditCodigo->text(), 2);
    EditCodigo->setText(codigo);
    // A new code is not expected in the set; ValidaDados tests for duplicates when the inclusion
    // is confirmed.
    if (Opcao == QLatin1String("I"))
        return true;
    if (!conjunto_.Localizar({codigo})) {
        EditCodigo->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Família de produto não cadastrada."), EditCodigo);
        return false;
    }
    PMostraDados();
    if (Opcao == QLatin1String("E")) {
        // The answer is not needed here: whether the family was deleted or kept, PExecutaOpcao
        // runs next.
        PExclui(codigo);
        PExecutaOpcao();
    } else if (Opcao == QLatin1String("A")) {
        // The whole area is enabled first and the code locked afterwards; the other way round, the
        // first call would unlock the code. With the key locked, an alteration cannot turn into a
        // write to another family.
        PCamposEnabled(AreaCampos, true);
        EditCodigo->setEnabled(false);
        BtOk->setEnabled(true);
        apresentadorQt::focarSePuder(EditDescricao);
    } else if (Opcao == QLatin1String("C")) {
        ExibeConsulta();
        // ExibeConsulta leaves Opcao at P, so C is put back to keep the form in consultation.
        Opcao = QStringLiteral("C");
    }
    // False even though the code was found: the branches above have already carried the operation
    // on, and ValidaDados must not continue to its own checks and let a save follow.
    return false;
}

bool TFormFamiliasProdutos::ValidaCoeficiente()
{
    if (TCadastroFamiliasBO::CoeficienteValido(CoeficienteSeguranca->Value()))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("O percentual do coeficiente de segurança não pode ser maior que 100 "
                                               "(cem) ou menor que 0 (zero)."),
                                CoeficienteSeguranca);
    return false;
}

// Enter in the coefficient field is held back while the value is out of range: the key is zeroed
// and reported as handled, so the base does not act on it. Other fields go straight to the base.
bool TFormFamiliasProdutos::TeclaEnter(int& Tecla)
{
    if (focusWidget() == CoeficienteSeguranca && !ValidaCoeficiente()) {
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

// Order matters: ValidaCodigo runs first because it normalises the code that the duplicate test
// uses. In an alteration the code field is already locked, so that call answers true and the
// description is checked next.
bool TFormFamiliasProdutos::ValidaDados()
{
    if (!ValidaCodigo())
        return false;
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return true;
    if (EditDescricao->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O campo %1 não pode ficar em branco.").arg(QStringLiteral("descrição")),
                                    EditDescricao);
        return false;
    }
    // Tested at confirmation rather than when the code was proposed, since the user may have typed
    // another code or the proposed one may have been taken meanwhile.
    if (Opcao == QLatin1String("I") && TCadastroFamiliasBO(banco()).Existe(EditCodigo->text().trimmed())) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Já existe um registro gravado com o mesmo código.\rA operação será cancelada."));
        BtCancelarClick();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- data

void TFormFamiliasProdutos::PMostraDados()
{
    // Reads the family again from the database for the code the set stands on. If it no longer
    // exists, familia_ becomes null and the fields keep what they had.
    familia_ = TCadastroFamiliasBO(banco()).Retorna(conjunto_.Atual(0));
    if (familia_)
        exibe(*familia_);
}

// Saves only in inclusion or alteration; in any other mode it returns without writing. The family
// is built from the fields, not from familia_, so each value set here comes from the screen.
void TFormFamiliasProdutos::PGravaDados()
{
    const bool inclusao = Opcao == QLatin1String("I");
    if (!inclusao && Opcao != QLatin1String("A"))
        return;
    TFamilia f;
    f.SetCodigo(EditCodigo->text().trimmed());
    f.SetDescricao(EditDescricao->text().trimmed());
    // isVisibleTo asks whether the box itself is hidden, even if the form is not on screen. When
    // the parameters hide it, 0 is saved whatever its check state.
    f.SetReceitasobrigatorias(CheckBoxReceitaObr->isVisibleTo(this) && CheckBoxReceitaObr->isChecked() ? 1 : 0);
    f.SetDiasestmaximo(static_cast<int>(DiasEstMaximo->Value()));
    f.SetDiasestminimo(static_cast<int>(DiasEstMinimo->Value()));
    f.SetCoeficienteseguranca(CoeficienteSeguranca->Value());
    TCadastroFamiliasBO(banco()).Grava(f, inclusao);
}

bool TFormFamiliasProdutos::ExcluiExibido()
{
    return PExclui(EditCodigo->text().trimmed());
}

// Products are checked before the question, so the user is not asked to confirm a deletion that
// will be refused. The refusal message takes the description from the screen, so callers load the
// family first. False covers a refusal, a no and a failed deletion, and leaves the record on
// screen.
bool TFormFamiliasProdutos::PExclui(const QString& Codigo)
{
    TCadastroFamiliasBO familias(banco());
    if (familias.TemProdutos(Codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A Família ") + Codigo + QStringLiteral(" - ")
                                    + EditDescricao->text().trimmed()
                                    + QStringLiteral(" não poderá ser excluída pois existe(m) Produto(s) utilizando a "
                                                     "mesma."));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão deste registro?")))
        return false;
    try {
        familias.Exclui(Codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a exclusão:\r") + MensagemDe(e));
        return false;
    }
    // The next family by code takes the deleted one's place, else the
    // previous; none left ends the operation.
    auto outra = familias.Proxima(Codigo);
    if (!outra)
        outra = familias.Anterior(Codigo);
    if (!outra) {
        // Cleared before cancelling, so that OpcaoExclusao does not try to show a family when none
        // is left.
        navegando_ = false;
        BtCancelarClick();
        return true;
    }
    conjunto_.Localizar({outra->GetCodigo().trimmed()});
    familia_ = std::move(outra);
    exibe(*familia_);
    return true;
}

// ---------------------------------------------------------------- list

void TFormFamiliasProdutos::CabecalhoLista(TPrintFast& Motor)
{
    Motor.PageWidth = 120;
    THeaderData& h = Motor.HeaderData();
    h.Title1 = QStringLiteral("Relação de Famílias de Produtos");
    h.Left2 = cadastroClassico::NomeFilial();
    h.Left3 = ValoresSistema().TituloSistema;
    h.Right3 = ValoresLogin().UsuarioLogado;
    // Each entry pairs a heading with its starting column; changing one means moving the matching
    // column in ImprimeLista too.
    h.ColHeader1 = QStringLiteral("Código,000;Descrição,008;Receita Obrigatória,040;Dias de Estoque Máx.,061;Dias de "
                                  "Estoque Mín.,83;Coeficiente Seg.,105");
}

// Prints from a new query, one row per family, with the maximum days before the minimum, the
// reverse of the search grid.
void TFormFamiliasProdutos::ImprimeLista()
{
    for (const auto& f : TCadastroFamiliasBO(banco()).Lista()) {
        PFRel->ImprimeTexto(QString(), f->GetCodigo(), 3, false);
        PFRel->ImprimeTexto(QString(), f->GetDescricao(), 8, false);
        PFRel->ImprimeTexto(QString(), simNao(f->GetReceitasobrigatorias()), 40, false);
        PFRel->ImprimeTexto(QString(), FAlinhaDireita(20, QString::number(f->GetDiasestmaximo())), 60, false);
        // The heading of this column has 20 characters from position 83, so a number right-aligned
        // in 20 ends under its last letter.
        PFRel->ImprimeTexto(QString(), FAlinhaDireita(20, QString::number(f->GetDiasestminimo())), 83, false);
        PFRel->ImprimeTexto(QString(), FAlinhaDireita(6, formatoBR::numero(f->GetCoeficienteseguranca(), 2, false)),
                            114, true);
    }
}

// ---------------------------------------------------------------- search list

bool TFormFamiliasProdutos::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Delete on the visible search grid removes the family of the current row; other events go on
    // to the base.
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && GridPesq->isVisible()
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Delete) {
        const QModelIndex i = GridPesq->currentIndex();
        if (i.isValid()) {
            // Caught here because an exception must not pass from an event filter into Qt's event
            // loop.
            try {
                const QString codigo = modeloPesquisa_->item(i.row(), 0)->text();
                conjunto_.Localizar({codigo});
                // Loads the row's family into the fields first, since PExclui quotes the
                // description shown there.
                PMostraDados();
                if (PExclui(codigo)) {
                    // The row goes only after a real deletion, so the grid keeps a family that was
                    // refused or not confirmed.
                    modeloPesquisa_->removeRow(i.row());
                    if (modeloPesquisa_->rowCount() == 0) {
                        Opcao.clear();
                        OpcaoInicial();
                    }
                }
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        }
        // Delete is consumed even with no current row, so the grid does not handle it as well.
        return true;
    }
    return TFrmCadastroBasico::eventFilter(Objeto, Evento);
}
