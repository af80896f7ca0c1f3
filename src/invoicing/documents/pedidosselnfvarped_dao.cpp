/*
 * Looks up, writes and clears the rows that hold orders in a user's selection, on top of the
 * generic table DAO. Each method catches what the base raises and raises it again with its own
 * message in front, so a failed insert or delete reaches the caller as an exception and not as
 * false.
 */
#include "invoicing/documents/pedidosselnfvarped_dao.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>

TPedidosselnfvarpedDao::TPedidosselnfvarpedDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOSSELNFVARPED"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TPedidosselnfvarped> TPedidosselnfvarpedDao::Busca(const QString& Codempresa,
                                                                   const QString& Tipopedido,
                                                                   const QString& Codpedido)
{
    try {
        return Primeiro(TCondicaoSQL(QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA "
                                                    "   AND TIPOPEDIDO = :PTIPOPEDIDO "
                                                    "   AND CODPEDIDO  = :PCODPEDIDO  "),
                                     {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                      {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                                      {QStringLiteral("PCODPEDIDO"), Codpedido}}));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Falha ao buscar pedido selecionado. \r") + MensagemDe(e), e);
    }
}

bool TPedidosselnfvarpedDao::Insere(const TPedidosselnfvarped& Registro)
{
    try {
        // InserirModelo takes a pointer to a non-const model, so the const reference has to be
        // cast to be passed on.
        InserirModelo(const_cast<TPedidosselnfvarped*>(&Registro));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPedidosselnfvarpedDao.\rMotivo: ") +
                MensagemDe(e),
            e);
    }
    return true;
}

bool TPedidosselnfvarpedDao::Exclui(const QString& Usuario, const QDate& Hoje)
{
    try {
        TCondicaoSQL onde(QStringLiteral("DATASELECAO < :PDATASELECAO"),
                          {{QStringLiteral("PDATASELECAO"), QDateTime(Hoje, QTime(0, 0))}});
        if (!Usuario.isEmpty()) {
            // The two tests are joined by OR. With Hoje on 10 May, the user's rows go whatever
            // their day, and so do other users' rows of 9 May or earlier, while other users' rows
            // of 10 May stay because the comparison with midnight is strict.
            onde.Texto = QStringLiteral("USUARIO = :PUSUARIO OR ") + onde.Texto;
            onde.Parametros.append({QStringLiteral("PUSUARIO"), Usuario});
        }
        ExcluirModelo(nullptr, onde);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TPedidosselnfvarpedDao.\rMotivo: ") +
                MensagemDe(e),
            e);
    }
    return true;
}
