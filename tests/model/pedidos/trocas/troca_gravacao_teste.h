/*
 * Puts the exchange code into a known state and builds exchanges for it. SetUp pins the clock,
 * session, login values and parameters to one day, one branch and one user, and then takes the
 * TTrocaBO instance; TearDown undoes that shared state so the next test starts afresh. An exchange
 * from troca exists in memory only: a test saves it through bo and then looks at the stored rows
 * with linhas and coluna. A LiberacaoFalsa object stands in the registry as the manager release
 * through its last member.
 */
#pragma once

// An exchange's save on a real database: customer 00000001 (ANA), product
// 000010 with serials, the exchange parameters and an exchange of one or
// two items from order 55/00000777; and a manager release that answers as
// told.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The manager release: answers as told and counts the requests.
class LiberacaoFalsa : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        ++pedidos;
        somenteGerente = SomenteGerente;
        // The manager's name comes with a granted release only; a refusal carries an empty text.
        return {liberar, liberar ? QStringLiteral("GERENTE") : QString()};
    }
    // Requests are refused until a test sets this to true.
    bool liberar = false;
    // Keeps the argument of the last request. Since false is also the starting value, read it
    // together with pedidos.
    bool somenteGerente = false;
    int pedidos = 0;

private:
    // Declared last, so the answer fields are ready before this pointer is handed out, and the
    // registration is the first member to be destroyed.
    Registro<ILiberacaoGerente>::Substituicao registro_{this};
};

class TrocaGravacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The same day and hour that troca writes into the exchange and that abrirCaixa uses for
        // its opening.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 0)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // Text in day/month/year order, so this is 4 May, the day of the pinned clock.
        ValoresLogin().DataMovimento = QStringLiteral("04/05/2026");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000010', 'CAMISA', 'R', 0)");
        // The parameter rows must already exist: an UPDATE that finds no row changes nothing and
        // raises no error.
        banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
        banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S', CONTROLELOTE = 'N'");
        banco.executar("UPDATE PARAMTROCAS SET ABATERFINANCEIROCONTACXDEV = '1010009', "
                       "ABATERFINANCEIROCONTACXEXC = '1010007', GERACREDITOFINALTROCA = 2");
        bo = TTrocaBO::getInstancia();
    }
    void TearDown() override
    {
        // Registers an empty function, so a financial step set by one test is not called in the
        // next.
        Registro<TTrocaBO::TFinanceiroTroca>::registrar({});
        TTrocaBO::destruirInstancia();
        // It holds a DAO on this test's connection.
        TItemBaixarBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar({});
    }

    // The name is pasted into the SQL as it stands.
    int linhas(const QString& Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }
    // Gives the first column of each row, in the order the query sets, trimmed so that the padding
    // of fixed-width columns does not enter a comparison.
    QStringList coluna(const QString& Sql)
    {
        QStringList v;
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        for (q.Open(); !q.Eof(); q.Next())
            v << q.Fields(0).AsString().trimmed();
        return v;
    }
    void abrirCaixa()
    {
        banco.executar("INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, CODTURNO) "
                       "VALUES ('ADMIN', '2026-05-04', '08:00', '01', 'T1')");
    }

    // Exchange Id of customer 00000001: item 1 of product 000010 from order
    // 55/00000777 with serial SN-1, and item 2 of the same product when
    // Valor2 is above 0.
    static std::unique_ptr<TTroca_cab> troca(const char* Id, double Valor1 = 30, double Valor2 = 10)
    {
        auto t = std::make_unique<TTroca_cab>();
        t->SetIdtroca(QLatin1String(Id));
        t->SetCodempresa("01");
        // The date carries no time; the hour goes apart, as text.
        t->SetData(QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
        t->SetHora("15:00:00");
        t->SetCodcliente("00000001");
        t->SetUsuario("ADMIN");
        t->SetCodVendedor("0001");
        const auto item = [&](int Numero, double Quantidade, double Valor) {
            auto* i = new TTroca_item;
            i->SetIdtroca(QLatin1String(Id));
            i->SetIditemtroca(Numero);
            i->SetCodprod("000010");
            i->SetCodgrade("0000");
            i->SetQuantidade(Quantidade);
            i->SetValor(Valor);
            i->SetUnidade("UN");
            i->SetCodempresadoctoorigem("01");
            i->SetTipodoctoorigem("55");
            i->SetCoddoctoorigem("00000777");
            i->SetCodclienteorigem("00000001");
            return i;
        };
        auto* comSerie = item(1, 2, Valor1);
        auto* s = new TTroca_item_complemento_serie;
        s->SetIdtroca(QLatin1String(Id));
        s->SetIditemtroca(1);
        s->SetCodserie("SN-1");
        comSerie->GetSeries()->Add(s);
        t->GetItens()->Add(comSerie);
        // With Valor2 at 0 or below the exchange has item 1 alone, the one with the serial.
        if (Valor2 > 0)
            t->GetItens()->Add(item(2, 1, Valor2));
        return t;
    }

    TSQLConnection* cn() { return TConexao::getInstancia()->GetConexao(); }

    TTrocaBO* bo = nullptr;
    ConexaoDosParametros parametros;
};

}  // namespace
