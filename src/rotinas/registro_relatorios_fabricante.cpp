/*
 * Hands the core two callbacks that forward its maker reports to the transmitting classes.
 */
#include "rotinas/registro_relatorios_fabricante.h"

#include "core/rede/relatorios_fabricante.h"
#include "rotinas/transmite_id_banco.h"
#include "rotinas/transmite_versao_cliente.h"

void RegistrarRelatoriosFabricante()
{
    relatoriosFabricante::definirRelatorioIdBanco(
        [](TSQLConnection* Conexao, const QString& Data, const QString& IdBanco, const QString& CodCliente) {
            // Client and bank id swap places here; both are strings, so a wrong order would still
            // compile.
            TTransmiteIdBanco::Transmitir(Conexao, Data, CodCliente, IdBanco);
        });
    relatoriosFabricante::definirRelatorioVersao(
        [](TSQLConnection* Conexao, const QString& CodCliente, const QString& Sistema, const QString& Versao) {
            // Version and system are swapped likewise.
            TTransmiteVersaoCliente::Transmitir(Conexao, CodCliente, Versao, Sistema);
        });
}
