#include "sales/exchanges/troca_motivos_dao.h"

#include "core/funcoes/registro.h"

TTroca_motivosDao::TTroca_motivosDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColTroca_motivos> TTroca_motivosDao::RetornaMotivos() { registroDetalhe::naoImplementada(); }

std::unique_ptr<TTroca_motivos> TTroca_motivosDao::RetornaMotivo(int IdMotivo)
{
    (void)IdMotivo;
    registroDetalhe::naoImplementada();
}

bool TTroca_motivosDao::Inserir(const TTroca_motivos& Motivo)
{
    (void)Motivo;
    registroDetalhe::naoImplementada();
}

bool TTroca_motivosDao::Atualizar(const TTroca_motivos& Motivo)
{
    (void)Motivo;
    registroDetalhe::naoImplementada();
}

bool TTroca_motivosDao::Excluir(int IdMotivo)
{
    (void)IdMotivo;
    registroDetalhe::naoImplementada();
}

int TTroca_motivosDao::RetornaIdMotivo(const QString& Descricao)
{
    (void)Descricao;
    registroDetalhe::naoImplementada();
}
