#include "model/produto/tabelas/screens/cadastro_marcas.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/tabelas/cad_marcas_controller.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/tabelas/screens/campos_marca.h"
#include "model/produto/tabelas/screens/pesquisa_marcas.h"
#include "printing/print_fast.h"
#include "refdata/filiais/filiais.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const char* const kTagOperacao = "Tag";

int tagDe(const QObject* Botao)
{
    return Botao ? Botao->property(kTagOperacao).toInt() : 0;
}

// A failure of a button's work reaches the user as an error box.
template <class F>
void comErroNaTela(F&& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

}  // namespace

TFrmCadastroDeMarcas::TFrmCadastroDeMarcas(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FrmCadastroDeMarcas"));
    setWindowTitle(QStringLiteral("Cadastro de Marcas"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    cdsMarcas = NovoDataSetMarcas(this);

    edtCodMarca = NovoEditCodigoMarca(this);
    edtDescMarca = new QLineEdit(this);
    edtDescMarca->setObjectName(QStringLiteral("edtDescMarca"));
    edtDescMarca->setMaxLength(30);
    TFuncoesTela::ManterMaiusculas(edtDescMarca);

    btnOk = BotaoTela(this, "btnOk", QStringLiteral("&Ok"));
    btnCancelar = BotaoTela(this, "btnCancelar", QStringLiteral("&Cancelar"));
    btnAnterior = BotaoTela(this, "btnAnterior", QStringLiteral("&Anterior"));
    btnProximo = BotaoTela(this, "btnProximo", QStringLiteral("&Próximo"));
    btnIncluir = BotaoTela(this, "btnIncluir", QStringLiteral("&Inclusão"));
    btnAlterar = BotaoTela(this, "btnAlterar", QStringLiteral("&Alteração"));
    btnExcluir = BotaoTela(this, "btnExcluir", QStringLiteral("&Exclusão"));
    btnConsultar = BotaoTela(this, "btnConsultar", QStringLiteral("&Consulta"));
    btnListar = BotaoTela(this, "btnListar", QStringLiteral("&Lista"));
    btnPesquisar = BotaoTela(this, "btnPesquisar", QStringLiteral("&Pesquisa"));
    btnSair = BotaoTela(this, "btnSair", QStringLiteral("&Sair"));
    const std::pair<QPushButton*, int> operacoes[] = {{btnCancelar, 0}, {btnIncluir, 1}, {btnAlterar, 2},
                                                      {btnConsultar, 3}, {btnExcluir, 4}, {btnListar, 5},
                                                      {btnPesquisar, 6}};
    for (const auto& [botao, tag] : operacoes) {
        botao->setProperty(kTagOperacao, tag);
        connect(botao, &QPushButton::clicked, this, [this, b = botao] { comErroNaTela([&] { btnIncluirClick(b); }); });
    }
    btnAnterior->setProperty(kTagOperacao, 0);
    btnProximo->setProperty(kTagOperacao, 1);
    for (QPushButton* b : {btnAnterior, btnProximo})
        connect(b, &QPushButton::clicked, this, [this, b] { comErroNaTela([&] { btnAnteriorClick(b); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { comErroNaTela([this] { btnOkClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });

    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("stbStatus"));
    statusBar->setSizeGripEnabled(false);
    pnlStatus = new QLabel(statusBar);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    statusBar->addWidget(pnlStatus, 1);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    campos->addWidget(edtCodMarca, 0, 1);
    campos->addWidget(btnOk, 0, 2);
    campos->addWidget(btnCancelar, 0, 3);
    campos->addWidget(new QLabel(QStringLiteral("Descrição"), this), 1, 0);
    campos->addWidget(edtDescMarca, 1, 1);
    campos->addWidget(btnAnterior, 1, 2);
    campos->addWidget(btnProximo, 1, 3);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnIncluir, btnAlterar, btnExcluir, btnConsultar, btnListar, btnPesquisar, btnSair})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    layout->addWidget(statusBar);
    TFuncoesTela::CentralizarForm(this);
}

TFrmCadastroDeMarcas::~TFrmCadastroDeMarcas() = default;

void TFrmCadastroDeMarcas::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    EstadoInicial();
}

void TFrmCadastroDeMarcas::habilitaPorNivel()
{
    QString nivel;
    FNivelAcesso(this, nivel);
    btnIncluir->setEnabled(nivel != QLatin1String("1"));
    btnAlterar->setEnabled(nivel != QLatin1String("1"));
    btnExcluir->setEnabled(nivel == QLatin1String("3"));
}

void TFrmCadastroDeMarcas::EstadoInicial()
{
    cdsMarcas->Close();
    edtCodMarca->clear();
    edtDescMarca->clear();
    marca_.reset();
    edtCodMarca->setEnabled(false);
    edtDescMarca->setEnabled(false);
    for (QPushButton* b : {btnOk, btnCancelar, btnAnterior, btnProximo})
        b->setEnabled(false);
    for (QPushButton* b : {btnConsultar, btnListar, btnPesquisar, btnSair})
        b->setEnabled(true);
    habilitaPorNivel();
    carregada_ = false;
    operacao_ = 0;
    pnlStatus->clear();
}

void TFrmCadastroDeMarcas::btnIncluirClick(QPushButton* Botao)
{
    const int operacao = tagDe(Botao);
    if (operacao == 0) {
        EstadoInicial();
        return;
    }
    operacao_ = operacao;
    pnlStatus->setText(Botao->text().mid(1));
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b != btnSair)
            b->setEnabled(false);
    }
    switch (operacao) {
    case 1:
        iniciaInclusao();
        break;
    case 2:
        if (carregada_) {
            edtDescMarca->setEnabled(true);
            btnOk->setEnabled(true);
            btnCancelar->setEnabled(true);
            edtDescMarca->setFocus();
        } else {
            entradaCodigo();
        }
        break;
    case 3:
        entradaCodigo();
        break;
    case 4:
        if (carregada_)
            excluir();
        else
            entradaCodigo();
        break;
    case 5:
        listar();
        break;
    case 6: {
        edtCodMarca->setEnabled(false);
        edtDescMarca->setEnabled(false);
        auto escolhida = TFrmPesquisaDeMarcas::Pesquisar();
        if (!escolhida) {
            EstadoInicial();
            break;
        }
        marca_ = std::move(escolhida);
        mostra(*marca_);
        carregada_ = true;
        estadoConsulta();
        break;
    }
    default:
        break;
    }
}

void TFrmCadastroDeMarcas::iniciaInclusao()
{
    btnOk->setEnabled(true);
    btnCancelar->setEnabled(true);
    btnAnterior->setEnabled(false);
    btnProximo->setEnabled(false);
    edtDescMarca->setEnabled(true);
    edtCodMarca->setEnabled(false);
    // Only the expected code: the database gives the real one on insert.
    edtCodMarca->setText(QString::number(TCadMarcasController::getInstancia()->UltimoCodigo() + 1));
    edtDescMarca->setFocus();
}

void TFrmCadastroDeMarcas::entradaCodigo()
{
    btnCancelar->setEnabled(true);
    edtDescMarca->setEnabled(false);
    edtCodMarca->setEnabled(true);
    edtCodMarca->setFocus();
}

void TFrmCadastroDeMarcas::estadoConsulta()
{
    habilitaPorNivel();
    for (QPushButton* b : {btnIncluir, btnConsultar, btnListar, btnPesquisar})
        b->setEnabled(false);
    for (QPushButton* b : {btnAnterior, btnProximo, btnCancelar})
        b->setEnabled(true);
    edtCodMarca->setEnabled(false);
    edtDescMarca->setEnabled(false);
    operacao_ = 3;
    pnlStatus->setText(QStringLiteral("Consulta"));
}

void TFrmCadastroDeMarcas::mostra(const TCadMarca& Marca)
{
    edtCodMarca->setText(QString::number(Marca.GetId()));
    edtDescMarca->setText(Marca.GetDescricao());
}

bool TFrmCadastroDeMarcas::ValidaCodigo(bool Seguir)
{
    if (edtCodMarca->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe o código da marca"), edtCodMarca);
        return false;
    }
    if (operacao_ == 1)
        return true;
    auto lida = TCadMarcasController::getInstancia()->RetornaMarca(edtCodMarca->text().trimmed().toInt());
    if (!lida) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Marca não cadastrada."));
        edtCodMarca->clear();
        edtCodMarca->setFocus();
        return false;
    }
    marca_ = std::move(lida);
    carregada_ = true;
    if (!Seguir)
        return true;
    mostra(*marca_);
    switch (operacao_) {
    case 2:
        edtCodMarca->setEnabled(false);
        edtDescMarca->setEnabled(true);
        btnOk->setEnabled(true);
        btnCancelar->setEnabled(true);
        edtDescMarca->setFocus();
        break;
    case 3:
        estadoConsulta();
        break;
    case 4:
        excluir();
        break;
    default:
        break;
    }
    return true;
}

void TFrmCadastroDeMarcas::excluir()
{
    TConexao* conexao = TConexao::getInstancia();
    try {
        conexao->IniciarTransacao();
        // The brand whose code is shown: after browsing, not the one loaded before.
        TCadMarca alvo;
        alvo.SetId(edtCodMarca->text().trimmed().toInt());
        TCadMarcasController* controlador = TCadMarcasController::getInstancia();
        bool excluida = false;
        if (controlador->MarcaEmUso(alvo.GetId())) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Esta marca está sendo utilizada no cadastro de produtos.\r"
                                                       "Não é possível excluí-la."));
        } else {
            excluida = TMessageUtil::PerguntarPadraoNao(QStringLiteral("Confirma a exclusão?"),
                                                        QStringLiteral("Confirmação"))
                       && controlador->Gravar(&alvo, TCadMarcasController::Exclusao);
        }
        // Nothing deleted: the transaction ends without a change.
        if (excluida) {
            conexao->ConfirmarTransacao();
            TMessageUtil::MostrarInformacao(QStringLiteral("Marca excluída."));
        } else {
            conexao->CancelarTransacao();
        }
        EstadoInicial();
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao();
        } catch (const std::exception&) {
        }
        EstadoInicial();
        throw Exception(QStringLiteral("Houve um erro ao cancelar a marca de produto.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + produto::ClasseDe(e));
    }
}

void TFrmCadastroDeMarcas::btnOkClick()
{
    if (!ValidaCodigo(false))
        return;
    if (edtDescMarca->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a descrição da marca"), edtDescMarca);
        return;
    }
    QString palavra = QStringLiteral("alterada");
    if (operacao_ == 1) {
        marca_ = std::make_unique<TCadMarca>();
        palavra = QStringLiteral("incluída");
    }
    marca_->SetDescricao(edtDescMarca->text());
    TConexao* conexao = TConexao::getInstancia();
    try {
        conexao->IniciarTransacao();
        if (!TCadMarcasController::getInstancia()->Gravar(marca_.get(), static_cast<uint8_t>(operacao_))) {
            conexao->CancelarTransacao();
            return;
        }
        conexao->ConfirmarTransacao();
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao();
        } catch (const std::exception&) {
        }
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + produto::ClasseDe(e));
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Marca ") + palavra + QStringLiteral(" com sucesso."));
    edtCodMarca->clear();
    edtDescMarca->clear();
    carregada_ = false;
    // The same operation again: a new expected code, or the next code to alter.
    btnIncluirClick(operacao_ == 1 ? btnIncluir : btnAlterar);
}

void TFrmCadastroDeMarcas::btnAnteriorClick(QPushButton* Botao)
{
    if (!cdsMarcas->Active())
        TCadMarcasController::getInstancia()->CarregaMarcas(*cdsMarcas, 1);
    if (!cdsMarcas->Active() || cdsMarcas->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum registro encontrado."));
        return;
    }
    const int mostrado = edtCodMarca->text().trimmed().toInt();
    TCampoMemoria& id = cdsMarcas->FieldByName(QStringLiteral("ID"));
    cdsMarcas->First();
    while (!cdsMarcas->Eof() && id.AsInteger() != mostrado)
        cdsMarcas->Next();
    if (cdsMarcas->Eof())
        return;
    if (tagDe(Botao) == 0)
        cdsMarcas->Prior();
    else if (cdsMarcas->RecNo() < cdsMarcas->RecordCount())
        cdsMarcas->Next();
    auto marca = std::make_unique<TCadMarca>();
    marca->SetId(id.AsInteger());
    marca->SetDescricao(cdsMarcas->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    marca_ = std::move(marca);
    mostra(*marca_);
}

// The brand list: the register's brands by code in the report engine's
// preview, under the title, the date and time, the branch, the user and the
// system's version, with the page number.
void TFrmCadastroDeMarcas::listar()
{
    cdsMarcas->Close();
    TCadMarcasController::getInstancia()->CarregaMarcas(*cdsMarcas, 1);
    if (!cdsMarcas->Active() || cdsMarcas->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhuma marca cadastrada."));
        EstadoInicial();
        return;
    }
    TFiliais* filial = TSessao::getInstancia()->RetornaFilial();
    TPrintFast motor;
    motor.Preview = true;
    motor.PageHeader = true;
    motor.PageWidth = 80;
    motor.QtLines = 60;
    THeaderData& cabecalho = motor.HeaderData();
    cabecalho.PrintDateTime = false;
    cabecalho.Title1 = QStringLiteral("Relatório de Marcas");
    cabecalho.Left2 = QStringLiteral("Data: ") + relogio::agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    cabecalho.Right2 = QStringLiteral("Usuário: ") + TSessao::getInstancia()->NomeUsuario();
    cabecalho.Left3 = QStringLiteral("Filial: ") + filial->GetCodempresa() + QStringLiteral(" - ") + filial->GetNomeempresa();
    cabecalho.Left4 = QStringLiteral("Versão: ") + ValoresSistema().TituloSistema;
    cabecalho.ColHeader1 = QStringLiteral("Código,2;Descrição,12");
    if (motor.IniciaImpressao()) {
        for (cdsMarcas->First(); !cdsMarcas->Eof(); cdsMarcas->Next()) {
            motor.ImprimeCabecalho();
            const QString codigo = cdsMarcas->FieldByName(QStringLiteral("ID")).AsString();
            // The code centred under its title.
            motor.ImprimeTexto(QString(), codigo, std::max(0, 5 - static_cast<int>(codigo.size()) / 2), false);
            motor.ImprimeTexto(QString(), cdsMarcas->FieldByName(QStringLiteral("DESCRICAO")).AsString(), 12, true);
        }
        motor.NovaPagina();
        motor.FinalizaImpressao();
    }
    EstadoInicial();
}

bool TFrmCadastroDeMarcas::teclaDoBotao(QPushButton* Botao, int& Tecla)
{
    if (Botao->isEnabled())
        Botao->click();
    Tecla = 0;
    return true;
}

bool TFrmCadastroDeMarcas::TeclaF2(int& Tecla) { return teclaDoBotao(btnIncluir, Tecla); }
bool TFrmCadastroDeMarcas::TeclaF3(int& Tecla) { return teclaDoBotao(btnAlterar, Tecla); }
bool TFrmCadastroDeMarcas::TeclaF4(int& Tecla) { return teclaDoBotao(btnExcluir, Tecla); }
bool TFrmCadastroDeMarcas::TeclaF5(int& Tecla) { return teclaDoBotao(btnConsultar, Tecla); }
bool TFrmCadastroDeMarcas::TeclaF6(int& Tecla) { return teclaDoBotao(btnListar, Tecla); }
bool TFrmCadastroDeMarcas::TeclaF8(int& Tecla) { return teclaDoBotao(btnPesquisar, Tecla); }

bool TFrmCadastroDeMarcas::TeclaEsc(int& Tecla)
{
    if (operacao_ != 0)
        return teclaDoBotao(btnCancelar, Tecla);
    return TFrmBasico::TeclaEsc(Tecla);
}

bool TFrmCadastroDeMarcas::TeclaEnter(int& Tecla)
{
    if (focusWidget() == edtCodMarca && edtCodMarca->isEnabled()) {
        Tecla = 0;
        comErroNaTela([this] { ValidaCodigo(true); });
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}
