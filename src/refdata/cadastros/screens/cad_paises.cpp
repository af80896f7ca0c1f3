/*
 * Keeps the country register: countries are read into lista_, atual_ marks the row in hand, and
 * TCadastroPaisesBO does the reading and writing. The Opcao... methods prepare the screen, and
 * ValidaCodigo then checks the typed code, finds its row and goes on by the letter in Opcao (I, A,
 * E or C). BtOkPaisClick and PExclui write through grava. veioDaConsulta_ ties browsing to the
 * rest: while it is set, alteration and deletion start on the row shown. Reading the list again
 * puts atual_ back on the first row, so a position worth keeping is saved beforehand.
 */
#include "refdata/cadastros/screens/cad_paises.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"
#include "refdata/cadastros/cadastro_paises_bo.h"
#include "core/screens/cadastro_lista.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

TFCadPaises::TFCadPaises(QWidget* Pai) : TFrmCadastroBasico(Pai), modeloPesquisa_(std::make_unique<QStandardItemModel>())
{
    setObjectName(QStringLiteral("FCadPaises"));
    setWindowTitle(QStringLiteral("Cadastro de Países"));
    EdCodPais = new QLineEdit(AreaCampos);
    EdCodPais->setObjectName(QStringLiteral("EdCodPais"));
    EdCodPais->setMaxLength(4);
    // The pattern also accepts an empty text, so the field can be cleared while typing; whether a
    // code is acceptable is decided in ValidaCodigo.
    EdCodPais->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), EdCodPais));
    EdCodPais->setToolTip(QStringLiteral("Código do país na tabela de países do Banco Central do Brasil"));
    EdNomePais = new QLineEdit(AreaCampos);
    EdNomePais->setObjectName(QStringLiteral("EdNomePais"));
    EdNomePais->setMaxLength(40);
    TFuncoesTela::ManterMaiusculas(EdNomePais);
    BtVideo = new QPushButton(QStringLiteral("Vídeo de treinamento"), AreaCampos);
    BtVideo->setObjectName(QStringLiteral("BtVideo"));
    BtVideo->setAutoDefault(false);
    BtVideo->setProperty("Tag", 99);
    connect(BtVideo, &QPushButton::clicked, this, &TFCadPaises::BtVideoClick);
    auto* formulario = new QFormLayout(AreaCampos);
    formulario->addRow(QStringLiteral("Código do Banco Central"), EdCodPais);
    formulario->addRow(QStringLiteral("Descrição"), EdNomePais);
    formulario->addRow(QString(), BtVideo);
    GridPesq->setModel(modeloPesquisa_.get());
    DefineCadastro(this, EdCodPais, true, QStringLiteral("País"));
    // Ok runs this register's own save, with its own failure messages.
    BtOk->disconnect();
    // Must follow the disconnect, which drops whatever is connected to the button's signals at
    // that moment, this slot included.
    connect(BtOk, &QPushButton::clicked, this, &TFCadPaises::BtOkPaisClick);
    recarrega();
}

TFCadPaises::~TFCadPaises() = default;

// ---------------------------------------------------------------- rows

void TFCadPaises::recarrega()
{
    lista_ = bo().Lista();
    // -1 stands for no current row, the case of an empty list.
    atual_ = lista_->Count() > 0 ? 0 : -1;
}

bool TFCadPaises::vazia()
{
    // More than a test: the list is read again and atual_ moves, even when the answer is false.
    recarrega();
    if (lista_->Count() > 0)
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("Não existe país cadastrado!"));
    return true;
}

void TFCadPaises::ExcluirAtual()
{
    // Asks nothing and does not read the list again; the question to the user and the re-read
    // belong to PExclui.
    if (const TPaises* p = atual())
        bo().Exclui(p->GetCodpais());
}

void TFCadPaises::PMostraDados()
{
    // With no current row the fields keep what they had.
    if (const TPaises* p = atual()) {
        EdCodPais->setText(p->GetCodpais());
        EdNomePais->setText(p->GetNomepais());
    }
}

// ---------------------------------------------------------------- operations

void TFCadPaises::OpcaoInicial()
{
    TFrmCadastroBasico::OpcaoInicial();
    // Forgets the browsed row, so that the next alteration or deletion asks for a code.
    veioDaConsulta_ = false;
    cadastroLista::mostraPrincipais(*this, true);
    BtVoltar->hide();
    HabilitaOpcao();
}

void TFCadPaises::OpcaoInclusao()
{
    LimpaCampos(this);
    HabilitaBotoes(false);
    PCamposEnabled(this, true);
    apresentadorQt::focarSePuder(EdCodPais);
    DefineStatus(QStringLiteral("Inclusão"));
}

bool TFCadPaises::iniciaNaTela(const QString& Status)
{
    // Both values are taken before vazia() reads the list again and puts atual_ on row 0.
    const bool naTela = veioDaConsulta_ && atual();
    const int linha = atual_;
    if (vazia()) {
        // With nothing to work on, the operation is given up by emptying Opcao.
        Opcao.clear();
        return false;
    }
    HabilitaBotoes(false);
    DefineStatus(Status);
    if (naTela) {
        // Keeps the position within a list that may have shrunk: row 5 with five rows left becomes
        // min(5, 4) = 4, the last one.
        atual_ = std::min(linha, lista_->Count() - 1);
        PMostraDados();
        return true;
    }
    LimpaCampos(this);
    // Just the code can be typed at this point; in an alteration ValidaCodigo opens the
    // description once the code is accepted.
    EdNomePais->setEnabled(false);
    EdCodPais->setEnabled(true);
    apresentadorQt::focarSePuder(EdCodPais);
    return false;
}

void TFCadPaises::OpcaoAlteracao()
{
    if (!iniciaNaTela(QStringLiteral("Alteração")))
        return;
    // The code tells Altera which country to change, so it is locked. A disabled code field also
    // makes ValidaCodigo pass at once, and Ok goes straight to the description check.
    EdCodPais->setEnabled(false);
    EdNomePais->setEnabled(true);
    apresentadorQt::focarSePuder(EdNomePais);
}

void TFCadPaises::OpcaoExclusao()
{
    // On false either the register is empty or a code is awaited; in the latter case ValidaCodigo
    // calls PExclui after accepting it.
    if (iniciaNaTela(QStringLiteral("Exclusão")))
        PExclui();
}

void TFCadPaises::OpcaoConsulta()
{
    if (vazia()) {
        Opcao.clear();
        return;
    }
    TFrmCadastroBasico::OpcaoConsulta();
}

void TFCadPaises::OpcaoLista()
{
    TListaTexto lista;
    lista.Configuracao = QStringLiteral("FCADPAIS");
    lista.Largura = 90;
    lista.Titulo = QStringLiteral("Relatorio de Paises");
    lista.Colunas = QStringLiteral("Codigo,00;Pais,10");
    // Reads a list of its own, so printing leaves lista_ and atual_ untouched. The positions 0 and
    // 10 given to ImprimeTexto match the numbers in Colunas.
    lista.Corpo = [](ISaidaListaTexto& Saida) {
        auto todos = TCadastroPaisesBO(dbMovanta::atual()).Lista();
        for (int i = 0; i < todos->Count(); ++i) {
            Saida.ImprimeTexto(QString(), todos->GetItem(i)->GetCodpais(), 0, false);
            Saida.ImprimeTexto(QString(), todos->GetItem(i)->GetNomepais(), 10, true);
        }
    };
    cadastroLista::imprimeLista(*this, lista);
}

void TFCadPaises::OpcaoPesquisa()
{
    if (vazia()) {
        Opcao.clear();
        return;
    }
    veioDaConsulta_ = true;
    // clear() removes the header labels along with the rows, so they are set again afterwards.
    modeloPesquisa_->clear();
    modeloPesquisa_->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("País")});
    // Grid rows follow the order of lista_, one for one; SelecionaPesquisa relies on this to use a
    // grid row as a list index.
    for (int i = 0; i < lista_->Count(); ++i)
        modeloPesquisa_->appendRow(
            {new QStandardItem(lista_->GetItem(i)->GetCodpais()), new QStandardItem(lista_->GetItem(i)->GetNomepais())});
    cadastroLista::abrePesquisa(*this, *modeloPesquisa_);
}

void TFCadPaises::SelecionaPesquisa()
{
    const QModelIndex linha = GridPesq->currentIndex();
    // Without a valid grid index atual_ stays where the last read of the list left it.
    if (linha.isValid())
        atual_ = linha.row();
    mostraConsulta();
}

void TFCadPaises::mostraConsulta()
{
    HabilitaOpcao();
    cadastroLista::exibeConsulta(*this);
    // Set here as well because a declined deletion of a typed code also ends in this method; the
    // country then counts as browsed.
    veioDaConsulta_ = true;
}

void TFCadPaises::RegistroProximo()
{
    const int linha = atual_;
    if (vazia())
        return;
    // Brings the saved row back into range before moving: -1 becomes 0, and row 7 of a five-row
    // list becomes 4. vazia() has ensured at least one row, so the upper bound is never negative.
    atual_ = std::min(std::max(linha, 0), lista_->Count() - 1);
    cadastroLista::navega(*this, *this, true);
}

void TFCadPaises::RegistroAnterior()
{
    const int linha = atual_;
    if (vazia())
        return;
    atual_ = std::min(std::max(linha, 0), lista_->Count() - 1);
    cadastroLista::navega(*this, *this, false);
}

// ---------------------------------------------------------------- checks and saving

bool TFCadPaises::ValidaCodigo()
{
    UltimaTecla = 0;
    // A disabled code field means the country is already settled, so there is nothing to check or
    // look up.
    if (!EdCodPais->isEnabled())
        return true;
    const TCodigoCadastro conferido = bo().ConfereCodigo(EdCodPais->text(), Opcao == QLatin1String("I"));
    if (!conferido.Aceito()) {
        if (conferido.Limpa)
            EdCodPais->clear();
        TMessageUtil::MostrarAlerta(conferido.Recusa, EdCodPais);
        return false;
    }
    // The completed code goes back into the field, because both the search below and the write in
    // BtOkPaisClick take it from there.
    EdCodPais->setText(TCadastroPaisesBO::CodigoCompleto(EdCodPais->text()));
    if (Opcao == QLatin1String("I"))
        return true;
    // The index found next is only meaningful in the list as it now stands, so the re-read comes
    // first.
    recarrega();
    const int indice = indiceDe([](const TPaises& p) { return p.GetCodpais(); }, EdCodPais->text());
    atual_ = indice;
    PMostraDados();
    if (Opcao == QLatin1String("E")) {
        // PExclui carries the deletion through to its end, so false is returned to stop
        // BtOkPaisClick from going on with the same operation.
        BtOk->setEnabled(false);
        PExclui();
        return false;
    }
    if (Opcao == QLatin1String("A")) {
        if (EdNomePais->isEnabled())
            return true;
        // Opens all fields first and then locks the code; in the other order the code would be
        // open again. The false keeps this first Ok from saving: it just brings up the country,
        // and the next one finds the code disabled and writes.
        PCamposEnabled(this, true);
        EdCodPais->setEnabled(false);
        BtOk->setEnabled(true);
        apresentadorQt::focarSePuder(EdNomePais);
        return false;
    }
    if (Opcao == QLatin1String("C")) {
        HabilitaOpcao();
        cadastroLista::mostraNavegacao(*this);
        veioDaConsulta_ = true;
    }
    return true;
}

bool TFCadPaises::ValidaDescricao()
{
    if (!EdNomePais->isEnabled() || TCadastroPaisesBO::DescricaoValida(EdNomePais->text()))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não pode ficar em branco!"), EdNomePais);
    return false;
}

bool TFCadPaises::ValidaDados()
{
    // The code comes first: when it is refused, or ValidaCodigo has taken over the operation, no
    // alert about the description follows.
    return ValidaCodigo() && ValidaDescricao();
}

bool TFCadPaises::TeclaEnter(int& Tecla)
{
    // A blank description swallows the key after the alert, so the base handling of Enter does not
    // run.
    if (focusWidget() == EdNomePais && !ValidaDescricao()) {
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TFCadPaises::grava(const QString& Prefixo, const std::function<void()>& Escrita)
{
    try {
        Escrita();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(Prefixo + MensagemDe(e));
        return false;
    }
    // Reached after a successful write only; on failure the typed values stay for another try.
    LimpaCampos(this);
    // The list is read again and stands on its first country.
    recarrega();
    return true;
}

void TFCadPaises::BtOkPaisClick()
{
    if (!ValidaDados())
        return;
    // Read after the checks, since ValidaCodigo may have replaced the typed code with its
    // completed form.
    const QString codigo = EdCodPais->text();
    const QString nome = EdNomePais->text();
    TCadastroPaisesBO dao = bo();
    if (Opcao == QLatin1String("I")) {
        if (grava(QStringLiteral("Ocorreu um erro durante a inclusão dos dados:\r"), [&] { dao.Inclui(codigo, nome); }))
            PExecutaOpcao();
    } else if (Opcao == QLatin1String("A")) {
        if (!grava(QStringLiteral("Ocorreu um erro durante a alteração dos dados:\r"), [&] { dao.Altera(codigo, nome); }))
            return;
        if (veioDaConsulta_)
            mostraConsulta();
        else
            PExecutaOpcao();
    } else if (Opcao == QLatin1String("E")) {
        // Nothing is written in this branch, as the deletion is done by PExclui; it just picks
        // what is shown next.
        if (veioDaConsulta_)
            mostraConsulta();
        else
            PExecutaOpcao();
    }
}

void TFCadPaises::PExclui()
{
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão deste país?"))) {
        mostraConsulta();
        return;
    }
    // A copy, so the write does not depend on the list row.
    const QString codigo = atual() ? atual()->GetCodpais() : QString();
    TCadastroPaisesBO dao = bo();
    if (!grava(QStringLiteral("Ocorreu um erro durante a exclusão dos dados:\r"), [&] { dao.Exclui(codigo); }))
        return;
    // The count is that of the list grava has just read again: after the last country is deleted
    // there is nothing left to browse.
    if (veioDaConsulta_ && lista_->Count() > 0)
        mostraConsulta();
    else {
        Opcao = QStringLiteral("E");
        // Cleared before the operation is run again, so that it asks for a new code instead of
        // taking the first row.
        veioDaConsulta_ = false;
        PExecutaOpcao();
    }
}

void TFCadPaises::BtVideoClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADPAISES"));
}

TCadastroPaisesBO TFCadPaises::bo() const
{
    // Made anew on each call with the connection current at that time; the screen keeps none.
    return TCadastroPaisesBO(dbMovanta::atual());
}
