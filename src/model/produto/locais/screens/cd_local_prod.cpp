/*
 * Runs the stock locals register on top of the simple register base class, with codes numbered by
 * the screen instead of typed on inclusion. Writes go through gravaLocal, which names the failed
 * operation, and a deletion also clears the code from the products inside the same transaction.
 * Printing processes window events between rows, so the user can act while the list runs. Two
 * flags link that loop to the closing methods: imprimindo_ makes them refuse to close, and
 * interromper_ carries the request to stop back to the loop.
 */
#include "model/produto/locais/screens/cd_local_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/locais/locais_produto.h"
#include "model/produto/locais/localprod.h"
#include "model/produto/tabelas/cadastro_tabela_codigo.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>

namespace {

const QString kSemLocal = QStringLiteral("Não existe nenhum local cadastrado.");

// Runs a write of the local; a failure is raised with the operation named.
void gravaLocal(const QString& Operacao, const std::function<void()>& Trabalho)
{
    try {
        Trabalho();
    } catch (const std::exception& e) {
        // The cause follows the operation after a carriage return, as in "Ocorreu um erro durante
        // a inclusão do local:" and then the original text.
        throw Exception(QStringLiteral("Ocorreu um erro durante a ") + Operacao + QStringLiteral(" do local:\r")
                        + MensagemDe(e));
    }
}

}  // namespace

TCdLocalProd::TCdLocalProd(QWidget* Pai) : TCadastroSimples(false, Pai)
{
    setObjectName(QStringLiteral("CdLocalProd"));
    setWindowTitle(QStringLiteral("Cadastro de Local de Produtos"));

    auto* form = new QFormLayout(AreaCampos);
    CodLocal = new QLineEdit(AreaCampos);
    CodLocal->setObjectName(QStringLiteral("CodLocal"));
    CodLocal->setMaxLength(8);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(20);
    cadastroClassico::Maiusculas(Descricao);
    Gauge = new QProgressBar(AreaCampos);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // Stays hidden except while ImprimeLista is running.
    Gauge->hide();
    form->addRow(QStringLiteral("Código"), CodLocal);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(Gauge);

    TTextosCadastroSimples t;
    t.VazioAlteracao = kSemLocal;
    t.VazioExclusao = kSemLocal;
    t.VazioConsulta = kSemLocal;
    t.VazioPesquisa = kSemLocal;
    t.VazioNavegacao = kSemLocal;
    t.CodigoBranco = QStringLiteral("Código não pode ficar em branco!");
    t.CodigoJaCadastrado = QStringLiteral("Código já cadastrado!");
    t.CodigoNaoCadastrado = QStringLiteral("Código não cadastrado!");
    t.DescricaoBranco = QStringLiteral("Descrição não pode ficar em branco!");
    DefineSimples(CodLocal, Descricao, t);
}

TCdLocalProd::~TCdLocalProd() = default;

QStringList TCdLocalProd::Codigos()
{
    QStringList r;
    for (const auto& l : cadastrosCodigo::LocaisProduto(Banco()).Linhas())
        r << l->GetCodlocal().trimmed();
    return r;
}

// Reads the codes again at each call, so two calls can give different numbers when locals were
// added in between.
QString TCdLocalProd::ProximoCodigo()
{
    // A code someone typed with letters is passed over instead of stopping
    // every inclusion.
    return cadastroTabela::ProximoCodigo(Codigos(), 8);
}

QStringList TCdLocalProd::TitulosPesquisa() const
{
    return {QStringLiteral("Código"), QStringLiteral("Descrição")};
}

QList<QStringList> TCdLocalProd::LinhasPesquisa()
{
    QList<QStringList> r;
    for (const auto& l : cadastrosCodigo::LocaisProduto(Banco()).Linhas())
        r << QStringList{l->GetCodlocal().trimmed(), l->GetDescricao().trimmed()};
    return r;
}

QString TCdLocalProd::NormalizaCodigo(const QString& Digitado, bool& Valido)
{
    // A whole number is padded with zeros to eight characters, so "12" finds "00000012". Text that
    // does not parse as a number stays as typed, which keeps codes with letters reachable.
    Valido = true;
    bool numero = false;
    Digitado.toLongLong(&numero);
    return numero ? Digitado.rightJustified(8, QLatin1Char('0')) : Digitado;
}

void TCdLocalProd::IniciaInclusao()
{
    // The code is not for the user to type. The number shown is provisional, since PGravaDados
    // works it out again, and the focus goes straight to the description.
    CodLocal->setEnabled(false);
    CodLocal->setText(ProximoCodigo());
    apresentadorQt::focarSePuder(Descricao);
}

void TCdLocalProd::PMostraDados()
{
    const auto l = cadastrosCodigo::LocaisProduto(Banco()).Retorna(CodigoAtual());
    // When the current code has no row, the fields keep what they showed.
    if (!l)
        return;
    CodLocal->setText(l->GetCodlocal().trimmed());
    Descricao->setText(l->GetDescricao().trimmed());
}

void TCdLocalProd::PGravaDados()
{
    if (Opcao == QLatin1String("I")) {
        gravaLocal(QStringLiteral("inclusão"), [this] {
            // Another workstation may have taken the code shown meanwhile.
            CodLocal->setText(ProximoCodigo());
            TLocalprod l;
            l.SetCodlocal(CodLocal->text());
            l.SetDescricao(Descricao->text().trimmed());
            cadastrosCodigo::LocaisProduto(Banco()).Grava(l, true);
        });
    } else if (Opcao == QLatin1String("A")) {
        // Unlike an inclusion, an alteration keeps the code on the screen, because it identifies
        // the row to update.
        gravaLocal(QStringLiteral("alteração"), [this] {
            TLocalprod l;
            l.SetCodlocal(CodLocal->text().trimmed());
            l.SetDescricao(Descricao->text().trimmed());
            cadastrosCodigo::LocaisProduto(Banco()).Grava(l, false);
        });
    }
}

bool TCdLocalProd::PExclui(bool)
{
    const QString codigo = CodLocal->text().trimmed();
    // Movements are checked before the question, so the user is not asked to confirm a deletion
    // that would be refused.
    if (locaisProduto::TemMovimentacao(ConexaoPrincipal(), codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida a exclusão de local que tenha movimentações."));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão?")))
        return false;
    // Read outside gravaLocal, so a failure to get the parameter is not reported as a failed
    // deletion.
    const bool porEmpresa = TParametrosBO::getInstancia()->RetornaParacad()->GetLocalizaprodutoporempresa() == 1;
    // The wrapper stays outside the transaction: an error first leaves EmTransacao as it was
    // raised, and only then gets the operation's name.
    gravaLocal(QStringLiteral("exclusão"), [&] {
        EmTransacao([&] {
            // Both steps use the same connection and transaction, so the products do not lose the
            // code unless the local is deleted as well.
            locaisProduto::RetiraDosProdutos(Banco(), codigo, porEmpresa);
            cadastrosCodigo::LocaisProduto(Banco()).Exclui(codigo);
        });
    });
    return true;
}

// ---------------------------------------------------------------- list

void TCdLocalProd::CabecalhoLista(TPrintFast& Motor)
{
    Motor.PageWidth = 82;
    THeaderData& h = Motor.HeaderData();
    h.Title1 = QStringLiteral("Relatorio Local de Produtos");
    h.Left2 = cadastroClassico::NomeFilial();
    h.Left3 = ValoresSistema().TituloSistema;
    // The titles start at 1 and 45, matching the positions 0 and 45 of the cells in ImprimeLista;
    // keep the two in step.
    h.ColHeader1 = QStringLiteral("Codigo,001;Descricao,045");
}

void TCdLocalProd::ImprimeLista()
{
    // The whole list is loaded before printing, which gives the gauge its range and lets an empty
    // register end with an alert.
    const auto locais = cadastrosCodigo::LocaisProduto(Banco()).Linhas();
    if (locais.empty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem locais cadastrados!"));
        return;
    }
    imprimindo_ = true;
    // Cleared at each start, or a stop asked for during an earlier list would end this one at its
    // first row.
    interromper_ = false;
    Gauge->setRange(0, static_cast<int>(locais.size()));
    Gauge->setValue(0);
    Gauge->show();
    for (const auto& l : locais) {
        // Delivers waiting key and close events, which can enter PodeFechar or closeEvent while
        // this loop is still running. Without it a stop request would not be seen until the end,
        // nor would the gauge be sure to repaint.
        QApplication::processEvents();
        // Tested before the row is printed: a stop noticed on the third local leaves two printed,
        // followed by a blank line and the notice.
        if (interromper_) {
            PFRel->ImprimeTexto(QString(), QString(), 0, true);
            PFRel->ImprimeTexto(QString(), QStringLiteral("**** RELATORIO INTERROMPIDO PELO USUARIO ****"), 0, true);
            break;
        }
        PFRel->ImprimeTexto(QString(), l->GetCodlocal().trimmed(), 0, false);
        PFRel->ImprimeTexto(QString(), l->GetDescricao().trimmed(), 45, true);
        Gauge->setValue(Gauge->value() + 1);
    }
    // The break above also ends here, so the screen can be closed again after a stopped list.
    Gauge->hide();
    imprimindo_ = false;
}

bool TCdLocalProd::PodeFechar(int& Tecla)
{
    // While printing, a request to leave only asks the list to stop; a further one, after the loop
    // has ended, goes to the base class.
    if (imprimindo_) {
        interromper_ = true;
        return false;
    }
    return TCadastroSimples::PodeFechar(Tecla);
}

void TCdLocalProd::closeEvent(QCloseEvent* Evento)
{
    if (imprimindo_) {
        interromper_ = true;
        // Keeps the window open, because ImprimeLista is still on the call stack and uses this
        // object's members.
        Evento->ignore();
        return;
    }
    TCadastroSimples::closeEvent(Evento);
}
