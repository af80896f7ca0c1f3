/*
 * Plays a whole counter sale against the order engine for the tests: it seeds a database and a
 * fixed session, brings the engine up like a form, types rows cell by cell and runs the closing
 * that saves the order. SetUp registers the fake closing and dialogs before cria builds the
 * engine. Refusals show up as messages, so digita judges a row by the message count, while
 * finalizar turns an exception into an alert and false. Session values, clock, settings and
 * registrations are global, so TearDown puts them back for the next test.
 */
#include "lancamento_teste.h"

#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "invoicing/issuing/consulta_fatura.h"

using namespace Qt::Literals::StringLiterals;

bool FechamentoLancaFalso::finalizar(TMotorLancamento& Motor, TSQLConnection* Conexao,
                                     const std::function<void()>& Depois)
{
    // Raised before the transaction opens and lowered again in the catch, so a failed run does not
    // leave the engine marked as billing.
    Motor.DefinirFaturando(true);
    try {
        Conexao->ExecutarEmTransacao([&] {
            Motor.PGravaPedido();
            // Depois runs inside the transaction, after the order is written and before the
            // exchange and the totals. An exception thrown from it ends the run just like a failed
            // save.
            if (Depois)
                Depois();
            if (Motor.Troca().Flag == 1)
                Motor.PGravaTroca(false);
            // The procedure gets the number of the order just saved, so it has to come after
            // PGravaPedido.
            consultaFatura::executa(Conexao, u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)"_s,
                                    {{u"E"_s, u"01"_s},
                                     {u"T"_s, u"55"_s},
                                     {u"P"_s, Motor.CodPedidoGravado()},
                                     {u"C"_s, Motor.ClientePedido()}});
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação/faturamento do PDV:\r"_s +
                                    QString::fromUtf8(e.what()));
        Motor.DefinirFaturando(false);
        return false;
    }
    // Reached only when the transaction ended without an exception; after a failure finalizar does
    // not clear the typed order.
    Motor.PCamposLimpa();
    Motor.PExecutaOpcao();
    Motor.PTestaFoco();
    return true;
}

void LancamentoTeste::SetUp()
{
    TesteComConexao::SetUp();
    // Settings cached by an earlier test would hide the rows seeded below, so the instance goes
    // before the new connection source is registered.
    TParametrosBO::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
    ValoresLogin().FilialLogada = u"01"_s;
    ValoresLogin().UsuarioLogado = u"JOAO"_s;
    ValoresLogin().DataMovimento = u"10/12/2026"_s;
    relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    regFechamento.emplace(&fechamento);
    regDialogos.emplace(&dlg);
    banco.executar(u"INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST) VALUES ('001', '1', 'S')"_s);
    parametro(u"PARAPED"_s, u"CODOPERLANC"_s, u"'001'"_s);
    parametro(u"PARAPED"_s, u"CASASDECIMAISVALOR"_s, u"2"_s);
    parametro(u"PARAFAT"_s, u"INFPRAZ"_s, u"'S'"_s);
    for (const char* p : {"('000001', 'CAFÉ', 'UN', 10, 'S', 'N', 0)", "('000002', 'AÇÚCAR', 'KG', 5, 'S', 'N', 0)",
                          "('000007', 'DETERGENTE', 'UN', 3, 'S', 'N', 7)", "('000010', 'CESTA', 'UN', 0, 'S', 'N', 0)"})
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, PRODBLOQUEADO, "
                       "CODTIPOPRODUTO) VALUES "_s +
                       QString::fromUtf8(p));
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000001', 2)"_s);
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000002', 1)"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000002', 'JOSÉ', 'S', "
                   "'S')"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000123', 'ANA', 'S')"_s);
    banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"_s);
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')"_s);
}

void LancamentoTeste::TearDown()
{
    // The engine was built on visao and the connection, so it goes before the registrations and
    // the connection are taken away.
    motor.reset();
    regDialogos.reset();
    regFechamento.reset();
    TParametrosBO::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar({});
    ValoresLogin() = TValoresLogin();
    relogio::fixar(QDateTime());
    TConexao::destruirInstancia();
}

void LancamentoTeste::cria(bool Incluir)
{
    motor = std::make_unique<TMotorLancamento>(visao, cn.get());
    motor->FormCreate();
    motor->FormShow();
    motor->FormActivate();
    if (Incluir) {
        motor->BtIncCabClick();
        visao.textos[u"CodVendedor"_s] = u"1"_s;
    }
}

bool LancamentoTeste::digita(int Linha, const QString& Produto, const QString& Quantidade, const QString& Preco)
{
    const qsizetype antes = dialogos.mensagens().size();
    motor->DefinirCelula(0, Linha, Produto);
    motor->Posicionar(0, Linha);
    motor->GridProdEnter();
    // A refused product ends the row here, so its message is not followed by others about quantity
    // or price.
    if (dialogos.mensagens().size() != antes)
        return false;
    motor->DefinirCelula(3, Linha, Quantidade);
    motor->Posicionar(3, Linha);
    motor->GridProdEnter();
    if (!Preco.isEmpty())
        motor->DefinirCelula(4, Linha, Preco);
    motor->Posicionar(4, Linha);
    motor->GridProdEnter();
    motor->Posicionar(5, Linha);
    motor->GridProdEnter();
    return dialogos.mensagens().size() == antes;
}

void LancamentoTeste::parametro(const QString& Tabela, const QString& Coluna, const QString& Valor)
{
    // The UPDATE has no WHERE and changes every row, which is right only because these settings
    // tables hold a single one.
    if (banco.valor(u"SELECT COUNT(*) FROM "_s + Tabela).toInt() > 0)
        banco.executar(u"UPDATE %1 SET %2 = %3"_s.arg(Tabela, Coluna, Valor));
    else
        banco.executar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Tabela, Coluna, Valor));
    TParametrosBO::destruirInstancia();
}
