/*
 * Runs the product locations register on top of the simple register base class, which calls the
 * overrides here to list, show, validate, save, delete and print. The parameter read in the
 * constructor decides the labels, the visible fields, the search columns and whether branch
 * mappings are checked. Rows are reached through the shared LocalizacoesProduto register, while
 * Opcao tells an inclusion (I) from an alteration (A). Vetoes come before writes: the mapping
 * check guards alterations and deletions, and the movement check guards deletions.
 */
#include "model/produto/locais/screens/cd_loc_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/funcoes/excecao.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/locais/locais_produto.h"
#include "model/produto/locais/localizacao_produtos_bo.h"
#include "model/produto/locais/locprod.h"
#include "model/produto/tabelas/cadastro_tabela_codigo.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSemLocalizacao = QStringLiteral("Não existe nenhuma localização cadastrada.");

}  // namespace

TCdLocProd::TCdLocProd(QWidget* Pai) : TCadastroSimples(true, Pai)
{
    setObjectName(QStringLiteral("CdLocProd"));
    setWindowTitle(QStringLiteral("Cadastro de Localização de Produtos"));
    // Read before the fields are built, because the labels and visibility below depend on it. A
    // later change of the parameter shows only in a newly created screen.
    varias_ = TParametrosBO::getInstancia()->RetornaParatlm()->GetMultiplasLocalizacoesProduto() > 0;

    auto* form = new QFormLayout(AreaCampos);
    lblCodigo = new QLabel(varias_ ? QStringLiteral("ID") : QStringLiteral("Código"), AreaCampos);
    CodLocal = new QLineEdit(AreaCampos);
    CodLocal->setObjectName(QStringLiteral("CodLocal"));
    CodLocal->setMaxLength(8);
    cadastroClassico::Maiusculas(CodLocal);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(20);
    cadastroClassico::Maiusculas(Descricao);
    lblApelido = new QLabel(QStringLiteral("Código"), AreaCampos);
    Apelido = new QLineEdit(AreaCampos);
    Apelido->setObjectName(QStringLiteral("Apelido"));
    Apelido->setMaxLength(5);
    cadastroClassico::Maiusculas(Apelido);
    Ativo = new QCheckBox(QStringLiteral("Ativo"), AreaCampos);
    Ativo->setObjectName(QStringLiteral("Ativo"));
    form->addRow(lblCodigo, CodLocal);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(lblApelido, Apelido);
    form->addRow(QString(), Ativo);
    // Hidden instead of left out, so that PMostraDados and PGravaDados can use these fields in
    // both modes without testing for null.
    for (QWidget* w : {static_cast<QWidget*>(lblApelido), static_cast<QWidget*>(Apelido), static_cast<QWidget*>(Ativo)})
        w->setVisible(varias_);

    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), this);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btnVideoTrei->setAutoDefault(false);
    form->addRow(QString(), btnVideoTrei);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TCdLocProd::btnVideoTreiClick);

    TTextosCadastroSimples t;
    t.VazioAlteracao = kSemLocalizacao;
    t.VazioConsulta = kSemLocalizacao;
    t.VazioPesquisa = kSemLocalizacao;
    t.VazioNavegacao = kSemLocalizacao;
    t.CodigoBranco = QStringLiteral("Código não pode ficar em branco!");
    t.CodigoJaCadastrado = QStringLiteral("Código já cadastrado!");
    t.CodigoNaoCadastrado = QStringLiteral("Código não cadastrado!");
    t.DescricaoBranco = QStringLiteral("Descrição não pode ficar em branco!");
    // Hands the two fields and the texts to the base class, so it has to come after both fields
    // exist.
    DefineSimples(CodLocal, Descricao, t);
}

TCdLocProd::~TCdLocProd() = default;

void TCdLocProd::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("LOCPROD"));
}

QStringList TCdLocProd::Codigos()
{
    QStringList r;
    for (const auto& l : cadastrosCodigo::LocalizacoesProduto(Banco()).Linhas())
        r << l->GetCodlocal().trimmed();
    return r;
}

QStringList TCdLocProd::TitulosPesquisa() const
{
    if (varias_)
        return {QStringLiteral("ID"), QStringLiteral("Descrição"), QStringLiteral("Código")};
    return {QStringLiteral("Código"), QStringLiteral("Descrição")};
}

// The cells follow the order of TitulosPesquisa, and the third one is added under the same varias_
// test; change both methods together.
QList<QStringList> TCdLocProd::LinhasPesquisa()
{
    QList<QStringList> r;
    for (const auto& l : cadastrosCodigo::LocalizacoesProduto(Banco()).Linhas()) {
        QStringList linha{l->GetCodlocal().trimmed(), l->GetDescricao().trimmed()};
        if (varias_)
            linha << l->GetApelido().trimmed();
        r << linha;
    }
    return r;
}

QString TCdLocProd::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    // Any typed code is accepted and only put in upper case: "a1" becomes "A1", with no padding to
    // eight characters.
    Valido = true;
    return Digitado.toUpper();
}

void TCdLocProd::IniciaInclusao()
{
    // A new location starts as active, whatever the record shown before had.
    Ativo->setChecked(true);
    TCadastroSimples::IniciaInclusao();
}

bool TCdLocProd::emMapeamento(const QString& Operacao)
{
    // With a single location per product the test stops at varias_ and the mapping is not queried.
    if (!varias_ || !TLocalizacaoProdutosBO::getInstancia()->LocalizacaoEmMapeamento(CodLocal->text().trimmed()))
        return false;
    TMessageUtil::MostrarAlerta(Operacao + QStringLiteral(" não permitida, localização já incluída em um mapeamento."));
    return true;
}

bool TCdLocProd::ValidaDados()
{
    // The base checks come first, so the mapping is looked up only for data that is otherwise
    // valid.
    if (!TCadastroSimples::ValidaDados())
        return false;
    if (Opcao == QLatin1String("A") && emMapeamento(QStringLiteral("Alteração"))) {
        // A mapped location cannot be altered whatever is typed, so the alteration is cancelled
        // instead of leaving the user to correct fields.
        BtCancelarClick();
        return false;
    }
    return true;
}

void TCdLocProd::PMostraDados()
{
    const auto l = cadastrosCodigo::LocalizacoesProduto(Banco()).Retorna(CodigoAtual());
    // When the current code has no row, the fields keep what they showed.
    if (!l)
        return;
    CodLocal->setText(l->GetCodlocal().trimmed());
    Descricao->setText(l->GetDescricao().trimmed());
    Apelido->setText(l->GetApelido().trimmed());
    Ativo->setChecked(l->GetAtivo() != 0);
}

void TCdLocProd::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TLocprod l;
    l.SetCodlocal(CodLocal->text().trimmed());
    l.SetDescricao(Descricao->text().trimmed());
    l.SetAtivo(Ativo->isChecked() ? 1 : 0);
    // An empty short code is written as a single blank; reading trims it, so the screen shows it
    // as empty again.
    l.SetApelido(Apelido->text().trimmed().isEmpty() ? QStringLiteral(" ") : Apelido->text().trimmed());
    // The last argument is true for an inclusion and false for an alteration.
    cadastrosCodigo::LocalizacoesProduto(Banco()).Grava(l, Opcao == QLatin1String("I"));
}

bool TCdLocProd::PExclui(bool DaGrade)
{
    const QString codigo = CodLocal->text().trimmed();
    // The checks that can refuse run before the question, so the user confirms only a deletion
    // that is allowed. DaGrade changes nothing but the cancelling: a refusal for a call made from
    // the grid leaves out BtCancelarClick.
    if (emMapeamento(QStringLiteral("Exclusão"))) {
        if (!DaGrade)
            BtCancelarClick();
        return false;
    }
    if (locaisProduto::TemMovimentacao(ConexaoPrincipal(), codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida á exclusão de localização que tenham movimentações."));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão?")))
        return false;
    EmTransacao([&] {
        cadastrosCodigo::LocalizacoesProduto(Banco()).Exclui(codigo);
    });
    return true;
}

// ---------------------------------------------------------------- list

void TCdLocProd::CabecalhoLista(TPrintFast& Motor)
{
    Motor.PageWidth = 82;
    THeaderData& h = Motor.HeaderData();
    h.Title1 = QStringLiteral("Relatorio Localizacao de Produtos");
    h.Left2 = cadastroClassico::NomeFilial();
    h.Left3 = ValoresSistema().TituloSistema;
    // Each number is the column where a title starts. They go with the positions 0, 20 and 60 used
    // in ImprimeLista, so a column moved here must move there too.
    h.ColHeader1 = QStringLiteral("Codigo,001;Descricao,020;Apelido,060");
}

void TCdLocProd::ImprimeLista()
{
    // Every location gives three cells, and only the last passes true, at the end of its row. The
    // short code is printed even when its field is hidden on the screen.
    for (const auto& l : cadastrosCodigo::LocalizacoesProduto(Banco()).Linhas()) {
        PFRel->ImprimeTexto(QString(), l->GetCodlocal().trimmed(), 0, false);
        PFRel->ImprimeTexto(QString(), l->GetDescricao().trimmed(), 20, false);
        PFRel->ImprimeTexto(QString(), l->GetApelido().trimmed(), 60, true);
    }
}
