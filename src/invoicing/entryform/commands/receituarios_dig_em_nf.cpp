#include "invoicing/entryform/commands/receituarios_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QSet>

bool TReceituariosDigEmNf::controlaReceituario()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return parafat && parafat->GetControlereceituario().trimmed() == QLatin1String("S");
}

bool TReceituariosDigEmNf::FProdutoControlaReceituario(const QString& CodProd)
{
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral("SELECT CONTROLERECEITUARIO FROM PRODUTODETALHE WHERE CODPROD = :PCODPROD"));
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.Open();
    return !q.Eof() && q.FieldByName(QStringLiteral("CONTROLERECEITUARIO")).AsString().trimmed() == QLatin1String("S");
}

void TReceituariosDigEmNf::FDescricaoProduto(const QString& CodProd, QString& Descricao)
{
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD"));
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.Open();
    Descricao = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

bool TReceituariosDigEmNf::FInformaReceituarios()
{
    if (!controlaReceituario())
        return true;
    if (m_.CdOperc
        && (m_.CdOperc->GetDevvenda().trimmed() == QLatin1String("S")
            || m_.CdOperc->GetDevcmp().trimmed() == QLatin1String("S")))
        return true;
    QList<TReceituarioItem>& lista = m_.Receituarios;
    const auto naLista = [&](const QString& CodProd) {
        return std::any_of(lista.cbegin(), lista.cend(), [&](const TReceituarioItem& R) { return R.CodProd == CodProd; });
    };
    QSet<QString> produtos;
    for (const TPedidoi& item : m_.PedidoI) {
        const QString codProd = item.GetCodprod().trimmed();
        produtos.insert(codProd);
        if (naLista(codProd) || !FProdutoControlaReceituario(codProd))
            continue;
        TReceituarioItem novo{codProd, {}, {}};
        FDescricaoProduto(codProd, novo.Descricao);
        TSQLQuery q(m_.Conexao());
        q.SQL().append(QStringLiteral(
            "SELECT NUMRECEITUARIO FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
            ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"));
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(item.GetCodempresa());
        q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(item.GetTipopedido());
        q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(item.GetCodpedido());
        q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(item.GetCodprod());
        q.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(item.GetCodgrade());
        q.Open();
        if (!q.Eof())
            novo.NumReceituario = q.FieldByName(QStringLiteral("NUMRECEITUARIO")).AsString().trimmed();
        lista.append(novo);
    }
    lista.removeIf([&](const TReceituarioItem& R) { return !produtos.contains(R.CodProd); });
    if (lista.isEmpty())
        return true;
    return TMotorDigEmNf::Dialogos().ControleReceituario(lista);
}

void TReceituariosDigEmNf::PGravaReceituarios()
{
    if (!controlaReceituario() || m_.PedidoI.isEmpty())
        return;
    const TPedidoi& primeiro = m_.PedidoI.first();
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            TSQLQuery apaga(m_.Conexao());
            apaga.SQL().append(QStringLiteral("DELETE FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :PCODEMPRESA AND "
                                              "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"));
            apaga.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(primeiro.GetCodempresa());
            apaga.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(primeiro.GetTipopedido());
            apaga.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(primeiro.GetCodpedido());
            apaga.ExecSQL();
            TSQLQuery insere(m_.Conexao());
            insere.SQL().append(QStringLiteral(
                "INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMRECEITUARIO) "
                "VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODPROD, :PCODGRADE, :PNUMRECEITUARIO)"));
            QSet<QString> gravados;
            for (const TPedidoi& item : m_.PedidoI) {
                const QString codProd = item.GetCodprod().trimmed();
                const auto entrada = std::find_if(m_.Receituarios.cbegin(), m_.Receituarios.cend(),
                                                  [&](const TReceituarioItem& R) { return R.CodProd == codProd; });
                if (entrada == m_.Receituarios.cend() || gravados.contains(codProd))
                    continue;
                gravados.insert(codProd);
                if (entrada->NumReceituario.trimmed().isEmpty())
                    continue;
                insere.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(item.GetCodempresa());
                insere.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(item.GetTipopedido());
                insere.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(item.GetCodpedido());
                insere.ParamByName(QStringLiteral("PCODPROD")).SetAsString(item.GetCodprod());
                insere.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(item.GetCodgrade());
                insere.ParamByName(QStringLiteral("PNUMRECEITUARIO")).SetAsString(entrada->NumReceituario.trimmed());
                insere.ExecSQL();
            }
        });
    } catch (const EMovanta& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a gravação do receituario:\r") + e.Message());
    }
}
