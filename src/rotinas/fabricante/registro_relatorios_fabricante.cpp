/*
 * Connects the login's report hooks to the two transmitters, through lambdas that put the
 * arguments in the order each transmitter takes.
 */
#include "rotinas/fabricante/registro_relatorios_fabricante.h"

#include "core/rede/relatorios_fabricante.h"
#include "rotinas/fabricante/transmite_id_banco.h"
#include "rotinas/fabricante/transmite_versao_cliente.h"

void RegistrarRelatoriosFabricante()
{
    Registro<relatoriosFabricante::RelatorioIdBanco>::registrar(
        [](TSQLConnection* Conexao, const QString& Data, const QString& IdBanco, const QString& CodCliente) {
            // The hook gives IdBanco before CodCliente and Transmitir takes them the other way
            // round. All are QString, so the compiler would accept a swap.
            TTransmiteIdBanco::Transmitir(Conexao, Data, CodCliente, IdBanco);
        });
    Registro<relatoriosFabricante::RelatorioVersao>::registrar(
        [](TSQLConnection* Conexao, const QString& CodCliente, const QString& Sistema, const QString& Versao) {
            // Sistema and Versao change places here in the same way.
            TTransmiteVersaoCliente::Transmitir(Conexao, CodCliente, Versao, Sistema);
        });
}
