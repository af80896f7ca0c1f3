#include "model/estoque/reservas/reservasi_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

const char* const kDaoReservasi = "TReservasiDaoImpl";

TCondicaoSQL chaveDoItem(int CodReserva, const QString& CodProd, const QString& CodGrade, int Sequencia)
{
    return TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                                       "AND SEQUENCIA = :SEQUENCIA"),
                        {{QStringLiteral("CODRESERVA"), CodReserva},
                         {QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODGRADE"), CodGrade},
                         {QStringLiteral("SEQUENCIA"), Sequencia}});
}

}  // namespace

TReservasiDaoImpl::TReservasiDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RESERVASI"),
                 {QStringLiteral("CODRESERVA"), QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"),
                  QStringLiteral("SEQUENCIA")})
{
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::lista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColReservasi>(true);
    Acrescentar(*lista, Filtro);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::RetornarLista(const TCondicaoSQL& Filtro)
{
    return lista(Filtro);
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::RetornaItensReserva(const TReservasc& Reservasc)
{
    try {
        return lista(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA"),
                                  {{QStringLiteral("CODRESERVA"), Reservasc.GetCodreserva()}}));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao retornar coleçaão de reservas.\r") + MensagemDe(e), e);
    }
}

std::unique_ptr<TReservasi> TReservasiDaoImpl::RetornaItem(int CodReserva, const QString& CodProd,
                                                           const QString& CodGrade, int Sequencia)
{
    return Primeiro(chaveDoItem(CodReserva, CodProd, CodGrade, Sequencia));
}

std::unique_ptr<TReservasi> TReservasiDaoImpl::RetornaItemSequencia(int CodReserva, const QString& CodProd,
                                                                    const QString&, int Sequencia)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD "
                                                "AND SEQUENCIA = :SEQUENCIA"),
                                 {{QStringLiteral("CODRESERVA"), CodReserva},
                                  {QStringLiteral("CODPROD"), CodProd},
                                  {QStringLiteral("SEQUENCIA"), Sequencia}}));
}

std::unique_ptr<TReservasi> TReservasiDaoImpl::RetornaItemProduto(int CodReserva, const QString& CodProd)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD"),
                                 {{QStringLiteral("CODRESERVA"), CodReserva}, {QStringLiteral("CODPROD"), CodProd}}));
}

bool TReservasiDaoImpl::ExisteItemGrade(int CodReserva, const QString& CodProd, const QString& CodGrade,
                                        const QString&, int Sequencia)
{
    try {
        return RetornaItem(CodReserva, CodProd, CodGrade, Sequencia) != nullptr;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao consultar reserva da grade.\r") + MensagemDe(e), e);
    }
}

bool TReservasiDaoImpl::Inserir(const TReservasi& Item)
{
    try {
        // Nothing is read back into the item.
        InserirModelo(const_cast<TReservasi*>(&Item));
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoReservasi, e);
    }
}

bool TReservasiDaoImpl::Gravar(const TReservasi& Item, bool SemSequencia)
{
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("UPDATE OR INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, CODGRADE, "
                           "SEQUENCIA) VALUES (:CODRESERVA, :CODPROD, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE, "
                           ":SEQUENCIA) MATCHING (CODRESERVA, CODPROD, CODGRADE%1)")
                .arg(SemSequencia ? QString() : QStringLiteral(", SEQUENCIA")));
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Item);
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoReservasi, e);
    }
}

bool TReservasiDaoImpl::ExcluirChave(int CodReserva, const QString& CodProd, const QString& CodGrade, int Sequencia)
{
    try {
        const TCondicaoSQL chave = chaveDoItem(CodReserva, CodProd, CodGrade, Sequencia);
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM RESERVASI WHERE ") + chave.Texto, chave);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoReservasi, e);
    }
}

bool TReservasiDaoImpl::Excluir(const TReservasi& Item)
{
    try {
        return ExcluirChave(Item.GetCodreserva(), Item.GetCodprod(), Item.GetCodgrade(), Item.GetSequencia());
    } catch (const std::exception& e) {
        // Wrapped once more, as the callers of the item delete expect.
        pagamentos::FalhaDeEscrita("apagar", kDaoReservasi, e);
    }
}
