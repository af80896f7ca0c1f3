/*
 * Describes a user as a plain value object whose properties stand for the columns of CADUSUA, plus
 * a list type to hold such users. The column declarations are what TCadusuaDao works from: it goes
 * through the mapping to load rows, to find a column by its property name and to read or write one
 * value without naming the member in code. A change of name, type or default here therefore
 * changes the SQL and the loading as well. Usuario is the key and identifies the row in updates.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A user of the program (one CADUSUA row, keyed by USUARIO). One property per
// column, in the table's order. Senha holds only the salted one-way hash of
// the password (core/seguranca/hash_senha.h). Ativo, Podemexerdata and the
// columns from HabilitaPrecodeCustoOrdProd on came with later upgrades: a
// database without them loads the defaults.
class TCadusua {
    // Q_GADGET gives the class Qt reflection without QObject, so it stays copyable; GravaPermissao
    // relies on both. Each declaration holds type, property name and default, and the _F form adds
    // flags. The flag "nova" marks a column that an older database may lack, and "coluna=" names a
    // column that differs from its property. The default then decides the right: without their
    // columns, FaturarDAV loads as false but ConsultaPedidosFaturados as true and
    // ImprimeRelOutrasFiliais as 1. The type matters too, since GravaPermissao removes the sign
    // from int and double values.
    Q_GADGET
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Senha, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Lotacao, {})
    MOVANTA_COLUNA(QString, Cargo, {})
    MOVANTA_COLUNA(QString, Re, {})
    MOVANTA_COLUNA(QString, Ramal, {})
    MOVANTA_COLUNA(QString, Departamento, {})
    MOVANTA_COLUNA(QString, Impressora, {})
    MOVANTA_COLUNA(QString, Alfa, {})
    MOVANTA_COLUNA(QString, Equipamento, {})
    MOVANTA_COLUNA_F(QString, Podemexerdata, {}, "nova")
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codcomprador, {})
    MOVANTA_COLUNA(QString, Autorizaoc, {})
    MOVANTA_COLUNA(QString, Autorizasolic, {})
    MOVANTA_COLUNA(QString, Autorizadireta, {})
    MOVANTA_COLUNA(QString, Alteraprecoorc, {})
    MOVANTA_COLUNA(double, Percdescmax, 0)
    MOVANTA_COLUNA(double, Percdescmaxcart, 0)
    MOVANTA_COLUNA(int, Prazomediomax, 0)
    MOVANTA_COLUNA(QString, Gerente, {})
    MOVANTA_COLUNA(QString, Tipospedidocancela, {})
    MOVANTA_COLUNA_F(QString, Codopercautorizados, {}, "blob")
    MOVANTA_COLUNA(QString, Usuariosdescliq, {})
    MOVANTA_COLUNA(QString, Liberatroca, {})
    MOVANTA_COLUNA(QString, Autorizalimcli, {})
    MOVANTA_COLUNA(double, Percmaxdescliq, 0)
    MOVANTA_COLUNA(QString, Podebaixarcheque, {})
    MOVANTA_COLUNA(QString, Podeestornarcheque, {})
    MOVANTA_COLUNA(QString, Podealterarnumerodovoid, {})
    MOVANTA_COLUNA(int, Tempoocioso, 0)
    MOVANTA_COLUNA(QString, Precosaalterar, {})
    MOVANTA_COLUNA(QString, Codperfilce, {})
    MOVANTA_COLUNA_F(QString, Tpvendaautorizados, {}, "blob")
    MOVANTA_COLUNA_F(QString, Ativo, {}, "nova")
    MOVANTA_COLUNA(QString, Acessasomatoria, {})
    MOVANTA_COLUNA(QString, Alteraprecolaudoassis, {})
    MOVANTA_COLUNA(QString, Alteradescprodorc, {})
    MOVANTA_COLUNA(QString, Digital1, {})
    MOVANTA_COLUNA(QString, Digital2, {})
    MOVANTA_COLUNA(QString, Digital3, {})
    MOVANTA_COLUNA(QString, Imprimevendaaprazo, {})
    MOVANTA_COLUNA_F(QString, Tpvendaautorizadosorc, {}, "blob")
    MOVANTA_COLUNA(int, Aprovaconferenciaoc, 0)
    MOVANTA_COLUNA(QString, Naoalteraouexclui, {})
    MOVANTA_COLUNA(QString, Exibetelaboasvindas, {})
    MOVANTA_COLUNA(QString, Ordenamenu, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA_F(int, HabilitaPrecodeCustoOrdProd, 0, "nova")
    MOVANTA_COLUNA_F(int, CancelaFaturamentoAposPrazo, 0, "nova")
    MOVANTA_COLUNA_F(int, IdUsuarioJava, 0, "nova")
    MOVANTA_COLUNA_F(int, PermissaoListaClientes, 0, "nova")
    MOVANTA_COLUNA_F(int, CodigoAleatorio, 0, "nova")
    MOVANTA_COLUNA_F(int, NivelPermissaoPesquisa, 0, "nova")
    MOVANTA_COLUNA_F(double, PercMaxDescCheckout, 0, "nova")
    MOVANTA_COLUNA_F(bool, ExcluirItemDAV, false, "nova")
    MOVANTA_COLUNA_F(bool, FaturarDAV, false, "nova")
    MOVANTA_COLUNA_F(bool, GravarDAV, false, "nova")
    MOVANTA_COLUNA_F(bool, PesqClienteCPFCNPJ, false, "nova")
    MOVANTA_COLUNA_F(int, AlteraPrecoCustoVendaManual, 0, "nova")
    MOVANTA_COLUNA_F(bool, AlteraTPOImpostosPrevenda, false, "nova")
    MOVANTA_COLUNA_F(bool, BaixaNegativacaoCliente, false, "nova")
    MOVANTA_COLUNA_F(bool, Consultaclienteporcpfcnpj, false, "nova")
    MOVANTA_COLUNA_F(int, Liberanfdevolucaocomdiferenca, 0, "nova")
    MOVANTA_COLUNA_F(bool, PermissaoAbaPreco, false, "nova")
    MOVANTA_COLUNA_F(int, ImprimeRelOutrasFiliais, 1, "nova")
    MOVANTA_COLUNA_F(QString, TpvendaAutCheckout, {}, "nova,blob")
    MOVANTA_COLUNA_F(QString, TpLancBancario, {}, "nova")
    MOVANTA_COLUNA_F(bool, EstornaPagtoDigital, false, "nova")
    MOVANTA_COLUNA_F(int, Baixa_Credito_Fornecedor, 0, "nova")
    MOVANTA_COLUNA_F(int, Estorna_Credito_Fornecedor, 0, "nova")
    MOVANTA_COLUNA_F(int, AlteraTipoDocReceberPrevenda, 0, "nova")
    MOVANTA_COLUNA_F(bool, InformaTaxaJurosPrevenda, true, "nova")
    MOVANTA_COLUNA_F(bool, AcessarRentabilidadePrevenda, false, "nova")
    MOVANTA_COLUNA_F(bool, ConsultaPedidosFaturados, true, "nova")
    MOVANTA_COLUNA_F(bool, ConsultaPedidosNaoFaturados, true, "nova")
    MOVANTA_COLUNA_F(int, Alerta_Devolucao_Entrega, 0, "nova")
    MOVANTA_COLUNA_F(bool, ExibeStatusStowbay, false, "nova,coluna=EXIBE_STATUS_STOWBAY")
    MOVANTA_COLUNA_F(bool, AgendaEnvioXML, false, "nova")
    MOVANTA_COLUNA_F(bool, DisparaEnvioXML, false, "nova")
    MOVANTA_COLUNA_F(int, AlteraOperacaoPreVenda, 0, "nova")
};

// A list of users; the list owns them.
class TColCadusua : public TListaDe<TCadusua> {
    // Gives the list a meta-object of its own instead of the one inherited from its base.
    Q_GADGET
public:
    // The true makes the list the owner of what is added. TCadusuaDao therefore releases its
    // pointers into it, and a user must not be deleted elsewhere or added to a second owning list.
    TColCadusua() : TListaDe<TCadusua>(true) {}
};
