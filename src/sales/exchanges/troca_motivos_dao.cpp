#include "sales/exchanges/troca_motivos_dao.h"

#include "core/db/sql_connection.h"
#include "model/pedidos/falha_dao.h"

namespace {

TCondicaoSQL motivosDoNumero(int IdMotivo)
{
    return TCondicaoSQL(QStringLiteral("IDMOTIVO = :IDMOTIVO"), {{QStringLiteral("IDMOTIVO"), IdMotivo}});
}

}  // namespace

TTroca_motivosDao::TTroca_motivosDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TROCA_MOTIVOS"), {QStringLiteral("IDMOTIVO")})
{
}

std::unique_ptr<TColTroca_motivos> TTroca_motivosDao::RetornaMotivos()
{
    auto lista = std::make_unique<TColTroca_motivos>();
    Acrescentar(*lista);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TTroca_motivos> TTroca_motivosDao::RetornaMotivo(int IdMotivo)
{
    return Primeiro(motivosDoNumero(IdMotivo));
}

bool TTroca_motivosDao::Inserir(const TTroca_motivos& Motivo)
{
    try {
        // The number is the trigger's, whatever the record holds.
        TTroca_motivos novo;
        novo.SetMotivo(Motivo.GetMotivo());
        InserirModelo(&novo);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTroca_motivosDao", e);
    }
    return true;
}

bool TTroca_motivosDao::Atualizar(const TTroca_motivos& Motivo)
{
    try {
        return AtualizarModelo(&Motivo, motivosDoNumero(Motivo.GetIdmotivo())) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TTroca_motivosDao", e);
    }
}

bool TTroca_motivosDao::Excluir(int IdMotivo)
{
    try {
        const TTroca_motivos motivo;
        return ExcluirModelo(&motivo, motivosDoNumero(IdMotivo)) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TTroca_motivosDao", e);
    }
}

int TTroca_motivosDao::RetornaIdMotivo(const QString& Descricao)
{
    try {
        auto motivo =
            Primeiro(TCondicaoSQL(QStringLiteral("MOTIVO = :MOTIVO"), {{QStringLiteral("MOTIVO"), Descricao}}));
        return motivo ? motivo->GetIdmotivo() : 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
