#include "model/produto/tabelas/screens/cad_grupo.h"

#include "core/conexao/conexao.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/gruprod.h"
#include "model/produto/tabelas/cadastro_grupos_bo.h"
#include "model/pedidos/falha_dao.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/comum/screens/cad_foto.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemGrupo = QStringLiteral("Não existe nenhum grupo cadastrado.");

TNumEdit* campoNumero(QWidget* Pai, const char* Nome, int Tag = 0)
{
    auto* e = new TNumEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->SetDecimals(2);
    if (Tag)
        e->setProperty("Tag", Tag);
    return e;
}

}  // namespace

TFCdGrupo::TFCdGrupo(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroGruposBO(banco()).Codigos(); }), true, Pai)
{
    setObjectName(QStringLiteral("FCdGrupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupo de Produtos"));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodGrupo = new QLineEdit(AreaCampos);
    CodGrupo->setObjectName(QStringLiteral("CodGrupo"));
    CodGrupo->setMaxLength(3);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(30);
    cadastroClassico::Maiusculas(Descricao);
    lblTipo = new QLabel(QStringLiteral("Tipo"), AreaCampos);
    CbTipoProduto = new QComboBox(AreaCampos);
    CbTipoProduto->setObjectName(QStringLiteral("CbTipoProduto"));
    CbTipoProduto->addItems({QStringLiteral("Produto"), QStringLiteral("Serviço")});
    ndtDescontoMaximo = campoNumero(AreaCampos, "ndtDescontoMaximo");
    pnlMarkup = new QGroupBox(QStringLiteral("Markup"), AreaCampos);
    pnlMarkup->setObjectName(QStringLiteral("pnlMarkup"));
    auto* markups = new QFormLayout(pnlMarkup);
    edtMarkupPco1 = campoNumero(pnlMarkup, "edtMarkupPco1", 1);
    edtMarkupPco2 = campoNumero(pnlMarkup, "edtMarkupPco2", 2);
    edtMarkupPco3 = campoNumero(pnlMarkup, "edtMarkupPco3", 3);
    edtMarkupPco4 = campoNumero(pnlMarkup, "edtMarkupPco4", 4);
    markups->addRow(QStringLiteral("Preço 1"), edtMarkupPco1);
    markups->addRow(QStringLiteral("Preço 2"), edtMarkupPco2);
    markups->addRow(QStringLiteral("Preço 3"), edtMarkupPco3);
    markups->addRow(QStringLiteral("Preço 4"), edtMarkupPco4);
    chkCatalogoDigital = new QCheckBox(QStringLiteral("Integra Catálogo Digital"), AreaCampos);
    chkCatalogoDigital->setObjectName(QStringLiteral("chkCatalogoDigital"));
    btnInfoCatalogo = BotaoTela(AreaCampos, "btnInfoCatalogo", QStringLiteral("?"));
    BtIncluirFoto = BotaoTela(AreaCampos, "BtIncluirFoto", QStringLiteral("Foto"));
    auto* catalogo = new QHBoxLayout;
    catalogo->addWidget(chkCatalogoDigital);
    catalogo->addWidget(btnInfoCatalogo);
    catalogo->addStretch();
    form->addRow(QStringLiteral("Código"), CodGrupo);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(lblTipo, CbTipoProduto);
    form->addRow(QStringLiteral("Desconto Máximo (%)"), ndtDescontoMaximo);
    form->addRow(pnlMarkup);
    form->addRow(catalogo);
    form->addRow(BtIncluirFoto);
    DefineCadastro(&conjunto_, CodGrupo, true, QStringLiteral("Grupo"));
    // After a save or a deletion of the group on display, the register goes
    // back to showing it.
    DefineClassico(Descricao, kSemGrupo, QStringLiteral("Código não cadastrado."), 1, QStringLiteral("AEP"));
    // The search types ahead in the description; Delete there goes through
    // the deletion's own checks.
    variantes_.BuscaIncremental = true;
    variantes_.ColunaBusca = 1;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::QualquerNivel;

    const bool tipoNoGrupo = instalacao::TipoProdutoNoGrupo();
    lblTipo->setVisible(tipoNoGrupo);
    CbTipoProduto->setVisible(tipoNoGrupo);
    // The catalogue controls show only where the catalogue integration is on.
    chkCatalogoDigital->setChecked(false);
    chkCatalogoDigital->hide();
    btnInfoCatalogo->hide();
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    try {
        const auto paracad = parametros->RetornaParacad();
        if (paracad && paracad->GetUsaIntegracaoComCatalogoDigital() == 1) {
            chkCatalogoDigital->show();
            btnInfoCatalogo->show();
        }
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QString(), e);
    }
    const auto parafat = parametros->RetornaParafat();
    precoPorMarkup_ = parafat && parafat->GetCalculaPrecoMarkup() == 1;
    if (!precoPorMarkup_) {
        pnlMarkup->hide();
        pnlMarkup->setProperty("Tag", 99);
    }

    connect(btnInfoCatalogo, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(QStringLiteral("Marcando a opção \"Integra Catálogo Digital\", significa que "
                                                       "esse grupo \rserá utilizado nas integrações com o catálogo "
                                                       "digital."));
    });
    connect(chkCatalogoDigital, &QCheckBox::clicked, this, [this] { chkCatalogoDigitalClick(); });
    connect(BtIncluirFoto, &QPushButton::clicked, this, [this] {
        try {
            BtIncluirFotoClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
}

TFCdGrupo::~TFCdGrupo() = default;

TCustomConnection* TFCdGrupo::banco() const
{
    return dbMovanta::atual();
}

QString TFCdGrupo::codigoProposto()
{
    return TCadastroGruposBO(banco()).ProximoCodigo();
}

bool TFCdGrupo::vazioAvisa(bool SemPonto)
{
    return VazioAvisa(SemPonto ? kSemGrupo.chopped(1) : kSemGrupo);
}

// ---------------------------------------------------------------- modes

void TFCdGrupo::OpcaoInicial()
{
    imagem_.reset();
    grupo_.reset();
    TCadastroClassico::OpcaoInicial();
    BtIncluirFoto->hide();
}

void TFCdGrupo::OpcaoInclusao()
{
    navegando_ = false;
    imagem_.reset();
    grupo_.reset();
    TFrmCadastroBasico::OpcaoInclusao();
    PCamposEnabled(AreaCampos, true);
    BtIncluirFoto->show();
    CodGrupo->setText(codigoProposto());
    apresentadorQt::focarSePuder(CodGrupo);
}

void TFCdGrupo::OpcaoAlteracao()
{
    if (!RegistroSelecionado && vazioAvisa())
        return;
    const bool exibido = RegistroSelecionado;
    TFrmCadastroBasico::OpcaoAlteracao();
    if (exibido) {
        BtIncluirFoto->hide();
        apresentadorQt::focarSePuder(Descricao);
    }
}

void TFCdGrupo::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        RegistroSelecionado = false;
        HabilitaBotoes(false);
        DefineStatus(QStringLiteral("Exclusão"));
        SegueExclusao(PExclui());
        return;
    }
    if (vazioAvisa())
        return;
    TFrmCadastroBasico::OpcaoExclusao();
}

void TFCdGrupo::OpcaoConsulta()
{
    if (vazioAvisa(true))
        return;
    TFrmCadastroBasico::OpcaoConsulta();
}

void TFCdGrupo::OpcaoPesquisa()
{
    if (vazioAvisa())
        return;
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    navegando_ = true;
    QList<QStringList> linhas;
    for (const auto& g : TCadastroGruposBO(banco()).Lista(true))
        linhas << QStringList{g->GetCodgrupo().trimmed(), g->GetDescricao().trimmed()};
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(), {QStringLiteral("Código"),
                                                                       QStringLiteral("Descrição")},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    BtVoltar->show();
    GridPesq->setFocus();
}

void TFCdGrupo::ExibeConsulta()
{
    busca_.clear();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    CodGrupo->setEnabled(false);
    BtIncluirFoto->hide();
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCdGrupo::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroGruposBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TFCdGrupo::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroGruposBO::CodigoCompleto(Digitado);
}

void TFCdGrupo::AbreAlteracao()
{
    TCadastroClassico::AbreAlteracao();
    BtIncluirFoto->show();
}

bool TFCdGrupo::ValidaDescricao()
{
    if (!Descricao->isEnabled() || !Descricao->text().trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não pode ficar em branco."), Descricao);
    return false;
}

bool TFCdGrupo::ValidaTipo()
{
    if (!CbTipoProduto->isEnabled() || CbTipoProduto->isHidden() || CbTipoProduto->currentIndex() >= 0)
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("O tipo de produto não pode ficar em branco."), CbTipoProduto);
    return false;
}

bool TFCdGrupo::ValidaDesconto()
{
    const double v = ndtDescontoMaximo->Value();
    if (v >= 0 && v <= 99)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Entre com um valor entre 0 e 99."), ndtDescontoMaximo);
    return false;
}

bool TFCdGrupo::ValidaMarkup(TNumEdit* Campo)
{
    if (!precoPorMarkup_)
        return true;
    const double v = Campo->Value();
    const QString n = QString::number(Campo->property("Tag").toInt());
    QString texto;
    if (v < 0)
        texto = QStringLiteral("O valor de Markup do preço ") + n + QStringLiteral(" não pode ser menor que zero.");
    else if (v >= 100)
        texto = QStringLiteral("O valor de Markup do preço ") + n + QStringLiteral(" não pode ser maior que 99,99.");
    if (texto.isEmpty())
        return true;
    Campo->clear();
    TMessageUtil::MostrarAlerta(texto, Campo);
    return false;
}

bool TFCdGrupo::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    try {
        if (foco == Descricao)
            aceito = ValidaDescricao();
        else if (foco == CbTipoProduto)
            aceito = ValidaTipo();
        else if (foco == ndtDescontoMaximo)
            aceito = ValidaDesconto();
        else if (auto* m = qobject_cast<TNumEdit*>(foco); m && m->parentWidget() == pnlMarkup)
            aceito = ValidaMarkup(m);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TFCdGrupo::ValidaDados()
{
    if (!ValidaCodigo() || !ValidaTipo() || !ValidaDesconto())
        return false;
    for (TNumEdit* m : {edtMarkupPco1, edtMarkupPco2, edtMarkupPco3, edtMarkupPco4})
        if (!ValidaMarkup(m))
            return false;
    if (!ValidaDescricao())
        return false;
    reajustar_ = false;
    if (Opcao == QLatin1String("I") || Opcao == QLatin1String("A")) {
        if (precoPorMarkup_)
            reajustar_ = TMessageUtil::Perguntar(
                QStringLiteral("Atenção. Todos os produtos pertencentes a este grupo que não possuam percentual de "
                               "markup individualmente terão seus preços de venda reajustados. \rDeseja prosseguir "
                               "(S/N)?"));
        Descricao->setText(cadastroClassico::LimpaDescricao(Descricao->text(), QStringLiteral("grupo")));
    }
    return true;
}

// ---------------------------------------------------------------- data

void TFCdGrupo::PMostraDados()
{
    grupo_ = TCadastroGruposBO(banco()).Retorna(conjunto_.Atual(0));
    if (!grupo_)
        return;
    CodGrupo->setText(grupo_->GetCodgrupo().trimmed());
    Descricao->setText(grupo_->GetDescricao().trimmed());
    ndtDescontoMaximo->SetValue(grupo_->GetDescontoMaximoGrupo());
    edtMarkupPco1->SetValue(grupo_->GetMarkuppreco1());
    edtMarkupPco2->SetValue(grupo_->GetMarkuppreco2());
    edtMarkupPco3->SetValue(grupo_->GetMarkuppreco3());
    edtMarkupPco4->SetValue(grupo_->GetMarkuppreco4());
    chkCatalogoDigital->setChecked(grupo_->GetIntegraCatalogoDigital() == 1);
    CbTipoProduto->setCurrentIndex(grupo_->GetTipoProd() == QLatin1String("S") ? 1 : 0);
}

void TFCdGrupo::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    const bool inclusao = Opcao == QLatin1String("I");
    const QString codigo = CodGrupo->text().trimmed();
    // An alteration keeps the columns this screen does not show.
    TGruprod g = !inclusao && grupo_ ? *grupo_ : TGruprod{};
    g.SetCodgrupo(codigo);
    g.SetDescricao(Descricao->text());
    if (precoPorMarkup_) {
        g.SetMarkuppreco1(edtMarkupPco1->Value());
        g.SetMarkuppreco2(edtMarkupPco2->Value());
        g.SetMarkuppreco3(edtMarkupPco3->Value());
        g.SetMarkuppreco4(edtMarkupPco4->Value());
    }
    g.SetDescontoMaximoGrupo(ndtDescontoMaximo->Value());
    if (!chkCatalogoDigital->isHidden())
        g.SetIntegraCatalogoDigital(chkCatalogoDigital->isChecked() ? 1 : 0);
    if (!CbTipoProduto->isHidden())
        g.SetTipoProd(CbTipoProduto->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("P"));
    // The repricing goes with the group's save: both are kept or neither.
    TCadastroGruposBO(banco()).Grava(g, inclusao, reajustar_, ValoresLogin().FilialLogada);
    if (imagem_ && (inclusao || !navegando_)) {
        try {
            TCadastroGruposBO(ConexaoPrincipal()).GravaImagem(codigo, *imagem_);
        } catch (const std::exception&) {
            // The group is saved whatever becomes of its picture.
        }
        imagem_.reset();
    }
}

bool TFCdGrupo::PExclui()
{
    const QString codigo = CodGrupo->text().trimmed();
    const QString descricao = Descricao->text().trimmed();
    TCadastroGruposBO grupos(banco());
    const QString uso = grupos.UsoQueImpedeExclusao(codigo);
    if (!uso.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O Grupo ") + codigo + QStringLiteral(" - ") + descricao
                                        + QStringLiteral(" não poderá ser ") + QStringLiteral("excluído pois existe(m) ")
                                        + uso + QStringLiteral(" utilizando o mesmo."));
        BtCancelarClick();
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão?")))
        return false;
    grupos.Exclui(codigo);
    return true;
}

void TFCdGrupo::chkCatalogoDigitalClick()
{
    if (chkCatalogoDigital->isChecked() || chkCatalogoDigital->isHidden() || !chkCatalogoDigital->isEnabled())
        return;
    int marcados = 0;
    try {
        marcados = TCadastroGruposBO(TConexao::getInstancia()->GetConexao())
                       .ProdutosNoCatalogo(TCadastroGruposBO::CodigoCompleto(CodGrupo->text()));
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao verificar se existem produtos que usam esse grupo "
                                               "para catalogo digital."),
                                e);
    }
    if (marcados > 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Esta opção não poderá ser desmarcada pois existem produtos "
                                                   "associados\ra este grupo que estão marcados para integrar com "
                                                   "catálogo digital."));
        chkCatalogoDigital->setChecked(true);
    }
}

void TFCdGrupo::BtIncluirFotoClick()
{
    const QString codigo = CodGrupo->text().trimmed();
    if (!imagem_)
        imagem_ = TCadastroGruposBO(ConexaoPrincipal()).RetornaImagem(codigo);
    TfCadFoto dialogo(this);
    dialogo.Inicializa(QStringLiteral("Grupo"), codigo, Descricao->text());
    dialogo.DefineLimites(QPoint(75, 75), QPoint(300, 300), 300);
    QByteArray foto = *imagem_;
    if (!dialogo.Executa(foto)) {
        imagem_.reset();
        return;
    }
    // Gravar keeps the picture at once, whatever becomes of the group.
    try {
        TCadastroGruposBO(ConexaoPrincipal()).GravaImagem(codigo, foto);
    } catch (const std::exception&) {
    }
    imagem_.reset();
}

// ---------------------------------------------------------------- list

void TFCdGrupo::CabecalhoLista(TPrintFast& Motor)
{
    cadastroClassico::CabecalhoLista(Motor, 77, QStringLiteral("Relatorio Grupo de produto"),
                                     QStringLiteral("Codigo,000;Descricao,050"));
}

void TFCdGrupo::ImprimeLista()
{
    for (const auto& g : TCadastroGruposBO(banco()).Lista()) {
        PFRel->ImprimeTexto(QString(), g->GetCodgrupo(), 0, false);
        PFRel->ImprimeTexto(QString(), g->GetDescricao(), 50, true);
    }
}

// ---------------------------------------------------------------- search grid
