/*
 * Stores through plain SQL what one sale invoice needs before it can be turned into an NF-e. The
 * rows are tied by their codes: the header names client 00000001 and operation 001, client and
 * branch share city 00010, and the product names fiscal class 0001. No item row is written, so a
 * test adds its own before generating.
 */
#include "nfe/nfe_teste.h"

#include "support/banco_teste.h"

namespace nfeteste {

void gravarNotaDeVenda(BancoDeTeste& banco)
{
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                   "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
    // No row below refers to this city or to RJ; the sale itself stays inside SP.
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                   "VALUES ('00030', 'RIO DE JANEIRO', 'RJ', '3304557')");
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)");
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20)");
    // An UPDATE, so the branch row '01' must already exist; without it nothing would match and the
    // invoice would have no issuer data.
    banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', RAZAOSOCIAL = 'LOJA TESTE LTDA', ESTADO = 'SP', "
                   "CODCIDADE = '00010', ENDERECO = 'RUA UM', NUMERO = '10', BAIRRO = 'CENTRO', CEP = '01001000', "
                   "INSCEST = '111111111119', REGIMETRIBUTARIO = 'N', SERIESINTEGRA = NULL, USARIPI = 'S' "
                   "WHERE CODEMPRESA = '01'");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, TIPOAMBIENTE, VERSAOAPL, DANFEPAISAGEM, LOG) "
                   "VALUES ('01', '4.00', '2', 'MOVANTA1.0', 'N', 'N')");
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'ENVIARSEMGTIN', 'I', 1)");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, TIPOCLIENTE, ESTADO, "
                   "CONTRIBUINTEICMS, INSCEST, ENDERECO, NUMERO, BAIRRO, CODCIDADE, CEP) VALUES ('00000001', "
                   "'CLIENTE A & B', '12345678909', 'F', '0', 'SP', 0, '', 'RUA DOIS', '20', 'CENTRO', '00010', "
                   "'01002000')");
    banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA DOIS', '20')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                   "VALUES ('001', '5102', 'VENDA', '1', 'N', 'N')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '61091000')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, TIPOPROD, CODCLASFIS, "
                   "ENVIARGTIN, SUBSTRIB) VALUES ('000001', 'CAMISETA', 'REF1', 'UN', 'P', '0001', 0, 'N')");
    // The base of 100 at the 18 percent stored for SP gives the 18 of TOTALICM. Items added by a
    // test have to agree with these totals, as 2 units at 50 do.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, HORAEMISSAO, CODOPER, "
                   "NOP, NOP2, TIPOPEDIDO, CODPEDIDO, BASEICM, TOTALICM, TOTALNF, TIPOFRETE) VALUES ('01', "
                   "'000123', '1', '00000001', '2024-05-10', '10:20:30', '001', '5102', '', '51', '00000009', "
                   "100, 18, 100, '9')");
}

}  // namespace nfeteste
