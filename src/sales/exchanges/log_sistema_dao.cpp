#include "sales/exchanges/log_sistema_dao.h"

#include "core/funcoes/registro.h"

TLogSistemaDao::TLogSistemaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TLogSistemaDao::Inserir(const TLogSistema& Log)
{
    (void)Log;
    registroDetalhe::naoImplementada();
}
