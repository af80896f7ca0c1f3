// The product and supplier fields other screens embed, the list of products
// sharing a reference and the dialog that picks a product to copy, driven
// headless through their widgets over a real database.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/screens/busca_produto.h"
#include "model/produto/cadastro/screens/fre_fornecedor.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "model/produto/cadastro/screens/pesq_referencia.h"
#include "model/produto/cadastro/screens/pesquisa_fornecedor.h"
#include "params/parametros_bo.h"
#include "shell/pesquisa/screens/pesq_produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>

namespace teste_model_produto_cadastro_screens_seletores_produto_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A screen that embeds the two fields, with a button after them.
class TelaHospedeira : public TFrmBasico {
public:
    // Inside a QDialog an auto-default button is pressed by Enter, and one test sends Enter to the
    // code field, so that is switched off for the button. Deletion on close is switched off as
    // well because the fixture owns the screen through a unique_ptr and would otherwise delete it
    // twice.
    TelaHospedeira()
    {
        auto* layout = new QVBoxLayout(this);
        produto = new TFreProduto(this);
        fornecedor = new TFreFornecedor(this);
        botao = new QPushButton(QStringLiteral("Ok"), this);
        botao->setAutoDefault(false);
        layout->addWidget(produto);
        layout->addWidget(fornecedor);
        layout->addWidget(botao);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // Plain pointers, since the widgets are children of the screen and Qt deletes them with it.
    TFreProduto* produto;
    TFreFornecedor* fornecedor;
    QPushButton* botao;
};

class Seletores : public TesteComBanco {
protected:
    // Builds the data first, then the connection, then the screen, because Configura takes the raw
    // connection pointer. 000124 and 000125 share the reference DUP, 000200 is blocked and 000201
    // inactive; among the suppliers, 000013 is inactive.
    void SetUp() override
    {
        const char* produtos[] = {
            "('000123', 'PORCA', 'REF-1', 'S', 'N')",     "('000124', 'PARAFUSO', 'DUP', 'S', 'N')",
            "('000125', 'PARAFUSO LONGO', 'DUP', 'S', 'N')", "('000200', 'BLOQUEADO', NULL, 'S', 'S')",
            "('000201', 'DESATIVADO', NULL, 'N', 'N')",
        };
        for (const char* p : produtos)
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, PRODBLOQUEADO) VALUES ") +
                           QLatin1String(p));
        for (const char* c : {"000124", "000125"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('%1', '01', '0000', 2)")
                               .arg(QLatin1String(c)));
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, ATIVO) VALUES ('000012', 'ACME', '12345678000195', 'S')");
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, ATIVO) VALUES ('000013', 'VELHA', '98765432000198', 'N')");
        banco.executar("UPDATE PARACAD SET CODEMPRESAPROD = 'N'");
        // With these two keys a typed text may be either a product code or a reference, as the
        // first cases of the table test show.
        banco.executar("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto', CHAVE2 = 'Referência', CHAVE3 = ''");
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The search result is shared by the whole program, so it is emptied before and after a
        // test; otherwise a product chosen in one could turn up in the next.
        ResultadoPesqProduto() = {};
        tela = std::make_unique<TelaHospedeira>();
        // Both fields get the same button and the address of the screen's last key. That address
        // points into the screen, so it stays valid exactly as long as the fields do.
        tela->produto->Configura(cn.get(), tela->botao, true, &tela->UltimaTecla, false);
        tela->fornecedor->Configura(cn.get(), tela->botao, true, &tela->UltimaTecla, true);
        mostrarAtiva(*tela);
    }
    // The screen goes first because its fields still hold the connection pointer. The registry is
    // cleared next, and the connection itself is closed later, when the fixture's members are
    // destroyed.
    void TearDown() override
    {
        tela.reset();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<pesquisaFornecedor::Abridor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ResultadoPesqProduto() = {};
        TSessao::destruirInstancia();
    }
    // The dialogs opened, by their object names; each answered as given.
    void responderDialogos(const std::function<int(QDialog&)>& Resposta)
    {
        // The answer is copied into the registered function, which outlives this call. The names
        // pile up in abertos, so a test that checks twice has to clear it in between.
        Registro<dialogoModal::Executor>::registrar([this, Resposta](QDialog& d) {
            abertos << d.objectName();
            return Resposta(d);
        });
    }

    ConexaoDosParametros conexaoParametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TelaHospedeira> tela;
    QStringList abertos;
};

}  // namespace

TEST_F(Seletores, ProdutoDigitadoEhResolvidoOuRecusado)
{
    // One line of the table: what is typed and how strict the field is, then the expected outcome.
    // Refused cases expect an empty code and description.
    struct Caso {
        const char* digitado;
        bool valida;  // Configura's Valida
        bool aceito;
        const char* codigo;
        const char* descricao;
        const char* mensagem;
    };
    // Turning the check off lets blocked and inactive products through, as 200 and 201 show, but
    // an unknown code such as 999 is refused either way.
    const Caso casos[] = {
        {"123", true, true, "000123", "PORCA", ""},
        {"REF-1", true, true, "000123", "PORCA", ""},
        {"999", true, false, "", "", "Produto não cadastrado!"},
        {"999", false, false, "", "", "Produto não cadastrado!"},
        {"200", true, false, "", "", "Produto bloqueado!"},
        {"201", true, false, "", "", "Produto desativado!"},
        {"200", false, true, "000200", "BLOQUEADO", ""},
        {"201", false, true, "000201", "DESATIVADO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpar();
        tela->produto->Configura(cn.get(), tela->botao, c.valida, &tela->UltimaTecla, false);
        // The same field serves the whole table, so it is emptied first; a code or description
        // left from the previous case could hide a failure.
        tela->produto->Limpa();
        tela->produto->edCodProd->setText(QString::fromLatin1(c.digitado));
        EXPECT_EQ(tela->produto->Valida(false), c.aceito);
        EXPECT_EQ(tela->produto->edCodProd->text(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(tela->produto->edMostraProd->text(), QString::fromLatin1(c.descricao));
        // The text is remembered as typed, "123" or "REF-1", while the field itself shows the full
        // code 000123. A refusal forgets it.
        EXPECT_EQ(tela->produto->CodigoDigitado, c.aceito ? QString::fromLatin1(c.digitado) : QString());
        // An empty message in the table means that no message at all may appear. UTF-8 is needed
        // here for the accented texts.
        EXPECT_EQ(dialogos.textos(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
    // A disabled field is always acceptable, whatever it holds.
    tela->produto->edCodProd->setText(QStringLiteral("999"));
    tela->produto->edCodProd->setEnabled(false);
    dialogos.limpar();
    EXPECT_TRUE(tela->produto->Valida(false));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Seletores, DeixarOCodigoComEnterValida)
{
    tela->produto->edCodProd->setFocus();
    QTest::keyClicks(tela->produto->edCodProd, QStringLiteral("123"));
    // Enter alone triggers the validation: the test never calls Valida.
    QTest::keyClick(tela->produto->edCodProd, Qt::Key_Return);
    EXPECT_EQ(tela->produto->edCodProd->text(), QStringLiteral("000123"));
    EXPECT_EQ(tela->produto->edMostraProd->text(), QStringLiteral("PORCA"));
    // The key has been used up; left in place, it could be taken for a new Enter by the next field
    // that reads it.
    EXPECT_EQ(tela->UltimaTecla, 0);
    // Emptying the code forgets what was typed.
    tela->produto->edCodProd->clear();
    EXPECT_TRUE(tela->produto->CodigoDigitado.isEmpty());
    EXPECT_TRUE(tela->produto->edMostraProd->text().isEmpty());
}

TEST_F(Seletores, CodigoEmBrancoAbreAPesquisaOuEhRecusado)
{
    // Stands in for the product search, which reports its choice through the shared result and not
    // through the dialog itself.
    responderDialogos([](QDialog&) {
        ResultadoPesqProduto().CodProdPesq = QStringLiteral("000123");
        return int(QDialog::Accepted);
    });
    // Asked for a product: the search opens and its choice is shown, to be
    // validated again by the screen.
    tela->produto->edCodProd->setFocus();
    EXPECT_FALSE(tela->produto->Valida(false));
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("FPesqProduto")));
    EXPECT_EQ(tela->produto->edCodProd->text(), QStringLiteral("000123"));
    EXPECT_EQ(tela->produto->edMostraProd->text(), QStringLiteral("PORCA"));

    // Leaving for the focus button does not search; a required field says so.
    abertos.clear();
    tela->produto->Limpa();
    tela->botao->setFocus();
    EXPECT_FALSE(tela->produto->Valida(false));
    EXPECT_THAT(abertos, IsEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O produto não pode ficar em branco!")));
    tela->produto->Configura(cn.get(), tela->botao, false, &tela->UltimaTecla, false);
    tela->botao->setFocus();
    // With the check off, the blank code is no longer required and passes without a search.
    EXPECT_TRUE(tela->produto->Valida(false));
}

TEST_F(Seletores, ReferenciaRepetidaAbreALista)
{
    // Stored without the accent, the first key still counts as the reference.
    banco.executar("UPDATE PARAPESQ SET GRIDREFREP = 'S', CHAVE1 = 'Referencia', CHAVE2 = 'Referência'");
    // Drops the parameters already read, so that the field sees the changed PARAPESQ row.
    TParametrosBO::destruirInstancia();
    // The description of the first product listed, as the list shows it.
    QString primeira;
    // The cast relies on the reference list being the dialog that opens, which the check of
    // abertos confirms afterwards.
    responderDialogos([&primeira](QDialog& d) {
        auto& lista = static_cast<TFPesqReferencia&>(d);
        EXPECT_EQ(lista.DBGridRef->rowCount(), 2);
        primeira = lista.DBGridRef->item(0, 2)->text();
        // The second row is picked rather than the first, so the result 000125 proves that the
        // selection was used and not simply the first match.
        lista.DBGridRef->selectRow(1);
        return int(QDialog::Accepted);
    });
    tela->produto->edCodProd->setText(QStringLiteral("DUP"));
    // False although a product was chosen: as with the search, the code has been filled in and the
    // screen has to validate it again.
    EXPECT_FALSE(tela->produto->Valida(false));
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("FPesqReferencia")));
    EXPECT_EQ(tela->produto->edCodProd->text(), QStringLiteral("000125"));
    EXPECT_EQ(tela->produto->edMostraProd->text(), QStringLiteral("PARAFUSO LONGO"));
    EXPECT_EQ(primeira, QStringLiteral("PARAFUSO"));

    // Cancelled: the code is cleared.
    responderDialogos([](QDialog&) { return int(QDialog::Rejected); });
    tela->produto->edCodProd->setText(QStringLiteral("DUP"));
    // The result is false here too, so a caller tells a choice from a cancel by whether the code
    // is filled in.
    EXPECT_FALSE(tela->produto->Valida(false));
    EXPECT_TRUE(tela->produto->edCodProd->text().isEmpty());
}

TEST_F(Seletores, FornecedorPorCodigoOuCnpj)
{
    auto* f = tela->fornecedor;
    // Short codes are completed to six digits, 12 becoming 000012.
    f->edCodFornec->setText(QStringLiteral("12"));
    EXPECT_TRUE(f->Valida());
    EXPECT_EQ(f->edCodFornec->text(), QStringLiteral("000012"));
    EXPECT_EQ(f->edMostraFornec->text(), QStringLiteral("ACME"));

    // Fourteen digits are looked up as a CNPJ, and the field then shows the supplier's code in
    // place of the number typed.
    f->edCodFornec->setText(QStringLiteral("12345678000195"));
    EXPECT_TRUE(f->Valida());
    EXPECT_EQ(f->edCodFornec->text(), QStringLiteral("000012"));

    // Found by CNPJ and checked again by its code.
    f->edCodFornec->setText(QStringLiteral("98765432000198"));
    // This number belongs to supplier 000013, which exists but has ATIVO 'N', so it is found and
    // still refused.
    EXPECT_FALSE(f->Valida());
    f->edCodFornec->setText(QStringLiteral("77"));
    EXPECT_FALSE(f->Valida());
    EXPECT_TRUE(f->edCodFornec->text().isEmpty());
    // The messages were not cleared between the two refusals, so their order is checked as well.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Fornecedor desativado!"), QStringLiteral("Fornecedor não cadastrado!")));

    // A blank code opens the supplier search when one is registered.
    Registro<pesquisaFornecedor::Abridor>::registrar([](bool PermiteMaximizar) {
        EXPECT_TRUE(PermiteMaximizar);
        // The search hands back code and name together in an optional, which leaves an empty value
        // free to mean that nothing was chosen.
        return std::optional<pesquisaFornecedor::TFornecedorEscolhido>({QStringLiteral("000012"), QStringLiteral("ACME")});
    });
    f->edCodFornec->setFocus();
    // The refusal above left the code blank. Unlike the product field, this one accepts the choice
    // at once and needs no second validation.
    EXPECT_TRUE(f->Valida());
    EXPECT_EQ(f->edMostraFornec->text(), QStringLiteral("ACME"));
}

TEST_F(Seletores, BuscaProdutoDevolveOCodigo)
{
    TFBuscaProduto busca;
    // Starts with a value that is not a code, so that an untouched argument would show.
    QString codigo = QStringLiteral("x");
    // The script works on busca directly and returns the result its own button handler has set, so
    // OK and cancel are told apart by the dialog and not by the test.
    responderDialogos([&](QDialog&) {
        busca.FrameProduto->edCodProd->setText(QStringLiteral("123"));
        busca.BtOkClick();
        return busca.result();
    });
    busca.Executa(cn.get(), true, codigo);
    EXPECT_EQ(codigo, QStringLiteral("000123"));

    // Code and description already shown, over every branch: no new lookup.
    responderDialogos([&](QDialog&) {
        // 999999 is not in PRODUTO; a lookup would have refused it with a message, and none is
        // expected below.
        busca.FrameProduto->edCodProd->setText(QStringLiteral("999999"));
        busca.FrameProduto->edMostraProd->setText(QStringLiteral("ALGO"));
        busca.BtOkClick();
        return busca.result();
    });
    busca.Executa(cn.get(), true, codigo);
    EXPECT_EQ(codigo, QStringLiteral("999999"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    responderDialogos([&](QDialog&) {
        busca.BtCancelarClick();
        return busca.result();
    });
    busca.Executa(cn.get(), false, codigo);
    // Cancelling empties the caller's code, which still held 999999, instead of leaving it as it
    // was. A caller that wants to keep its old value must save it first.
    EXPECT_TRUE(codigo.isEmpty());
}

}  // namespace teste_model_produto_cadastro_screens_seletores_produto_test
