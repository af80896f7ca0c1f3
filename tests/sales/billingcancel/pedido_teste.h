#pragma once

#include "cancela_fatur_teste.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"

#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

#include <gtest/gtest.h>

// The rows a billed order leaves, written straight into the database, and
// the cancellation's context pointed at that order as the run's
// preliminaries would leave it.
class PedidoCancelaTeste : public CancelaFaturTeste {
protected:
    // The program's connection for the settings is the test's, as the main
    // window registers its own.
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        // The register reads of the products ask the access layer's session
        // for the branch; the shared routines keep asking the test's.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        Registro<ISessaoAtual>::registrar(&sessao);
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessao);
        ValoresLogin() = TValoresLogin();
        CancelaFaturTeste::TearDown();
    }
    // One settings row per table: the first one updated (made when the
    // table has none).
    void parametro(const QString& Tabela, const QString& Valores)
    {
        if (valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt() == 0)
            executar(QStringLiteral("INSERT INTO ") + Tabela + QStringLiteral(" DEFAULT VALUES"));
        executar(QStringLiteral("UPDATE ") + Tabela + QStringLiteral(" SET ") + Valores);
    }
    // PARADIVEMP UTILIZADAV of branch "01" and PARAMECF.UTILIZAPAFECF.
    void usaDav(bool Dav, const QString& PafEcf = QStringLiteral("N"))
    {
        executar(QStringLiteral("DELETE FROM PARADIVEMP WHERE ID_DESCRICAO = 'UTILIZADAV'"));
        executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_DESCRICAO, ID_CODEMPRESA, CAMPOINTEGER) VALUES "
                                "('UTILIZADAV', '01', %1)")
                     .arg(Dav ? 1 : 0));
        executar(QStringLiteral("DELETE FROM PARAMECF"));
        executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', '%1')").arg(PafEcf));
    }

    // A billed order header of branch "01", customer "0001", seller "V1";
    // Colunas and Valores add columns (each led by a comma).
    void pedido(const QString& Tipo, const QString& Codigo, const QString& Colunas = {}, const QString& Valores = {})
    {
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, "
                                "DATAPEDIDO, FATURADO%1) VALUES ('01', '%2', '%3', '0001', 'V1', '2026-05-04', 'S'%4)")
                     .arg(Colunas, Tipo, Codigo, Valores));
    }
    // An item of grade "0000" whose sequence is its item id.
    void item(const QString& Tipo, const QString& Codigo, const QString& Produto, double Quantidade, double Preco,
              int IdItem, const QString& Colunas = {}, const QString& Valores = {})
    {
        executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                "CODGRADE, QUANTIDADE, PRECOUNIT, SEQUENCIA, ID_ITEM%1) VALUES ('01', '%2', '%3', "
                                "'0001', '%4', '0000', %5, %6, %7, %7%8)")
                     .arg(Colunas, Tipo, Codigo, Produto)
                     .arg(Quantidade)
                     .arg(Preco)
                     .arg(IdItem)
                     .arg(Valores));
    }

    // The context of a cancellation of that order, its header and items
    // loaded as the run's preliminaries do.
    void cancelar(const QString& Tipo, const QString& Codigo)
    {
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = Tipo;
        ctx().CodPedido = Codigo;
        ctx().CodCliente = QStringLiteral("0001");
        ctx().Pedido = TPedidocDaoImpl(cn.get()).RetornaPedido(QStringLiteral("01"), Tipo, Codigo, false);
        ctx().ItensPedido = TPedidoiDaoImpl(cn.get()).RetornaItens(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = '01' AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                           "COALESCE(CANCELADO, 'N') = 'N'"),
            {{QStringLiteral("T"), Tipo}, {QStringLiteral("P"), Codigo}}));
    }

    // The rows of a query as text: the columns of a row joined by "|"
    // (numbers as they print, days as yyyy-MM-dd, NULL as "-"), the rows by
    // a blank.
    QString linhas(const QString& Sql) const
    {
        auto conexao = banco.novaConexao();
        TSQLQuery q(conexao.get());
        q.SQL() << Sql;
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const QVariant v = q.Fields(i).Value();
                if (v.isNull())
                    campos << QStringLiteral("-");
                else if (v.typeId() == QMetaType::QDateTime)
                    campos << v.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
                else if (v.typeId() == QMetaType::QDate)
                    campos << v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
                else if (v.typeId() == QMetaType::Double)
                    campos << QString::number(v.toDouble());
                else
                    campos << v.toString().trimmed();
            }
            rows << campos.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(' '));
    }
    QString texto(const QString& Sql) const { return valor(Sql).toString(); }
    double numero(const QString& Sql) const { return valor(Sql).toDouble(); }
    int contar(const QString& Tabela, const QString& Onde = QStringLiteral("1 = 1")) const
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela + QStringLiteral(" WHERE ") + Onde).toInt();
    }
};
