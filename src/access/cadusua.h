#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A user of the program (one CADUSUA row, keyed by USUARIO). One property per
// column, in the table's order; a property's column is its own name (without
// case) except where ColunaDaPropriedade says otherwise. Senha holds only the
// salted one-way hash of the password (core/seguranca/hash_senha.h).
class TCadusua {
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
    MOVANTA_COLUNA(QString, Podemexerdata, {})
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
    MOVANTA_COLUNA(QString, Codopercautorizados, {})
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
    MOVANTA_COLUNA(QString, Tpvendaautorizados, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(QString, Acessasomatoria, {})
    MOVANTA_COLUNA(QString, Alteraprecolaudoassis, {})
    MOVANTA_COLUNA(QString, Alteradescprodorc, {})
    MOVANTA_COLUNA(QString, Digital1, {})
    MOVANTA_COLUNA(QString, Digital2, {})
    MOVANTA_COLUNA(QString, Digital3, {})
    MOVANTA_COLUNA(QString, Imprimevendaaprazo, {})
    MOVANTA_COLUNA(QString, Tpvendaautorizadosorc, {})
    MOVANTA_COLUNA(int, Aprovaconferenciaoc, 0)
    MOVANTA_COLUNA(QString, Naoalteraouexclui, {})
    MOVANTA_COLUNA(QString, Exibetelaboasvindas, {})
    MOVANTA_COLUNA(QString, Ordenamenu, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(int, HabilitaPrecodeCustoOrdProd, 0)
    MOVANTA_COLUNA(int, CancelaFaturamentoAposPrazo, 0)
    MOVANTA_COLUNA(int, IdUsuarioJava, 0)
    MOVANTA_COLUNA(int, PermissaoListaClientes, 0)
    MOVANTA_COLUNA(int, CodigoAleatorio, 0)
    MOVANTA_COLUNA(int, NivelPermissaoPesquisa, 0)
    MOVANTA_COLUNA(double, PercMaxDescCheckout, 0)
    MOVANTA_COLUNA(bool, ExcluirItemDAV, false)
    MOVANTA_COLUNA(bool, FaturarDAV, false)
    MOVANTA_COLUNA(bool, GravarDAV, false)
    MOVANTA_COLUNA(bool, PesqClienteCPFCNPJ, false)
    MOVANTA_COLUNA(int, AlteraPrecoCustoVendaManual, 0)
    MOVANTA_COLUNA(bool, AlteraTPOImpostosPrevenda, false)
    MOVANTA_COLUNA(bool, BaixaNegativacaoCliente, false)
    MOVANTA_COLUNA(bool, Consultaclienteporcpfcnpj, false)
    MOVANTA_COLUNA(int, Liberanfdevolucaocomdiferenca, 0)
    MOVANTA_COLUNA(bool, PermissaoAbaPreco, false)
    MOVANTA_COLUNA(int, ImprimeRelOutrasFiliais, 1)
    MOVANTA_COLUNA(QString, TpvendaAutCheckout, {})
    MOVANTA_COLUNA(QString, TpLancBancario, {})
    MOVANTA_COLUNA(bool, EstornaPagtoDigital, false)
    MOVANTA_COLUNA(int, Baixa_Credito_Fornecedor, 0)
    MOVANTA_COLUNA(int, Estorna_Credito_Fornecedor, 0)
    MOVANTA_COLUNA(int, AlteraTipoDocReceberPrevenda, 0)
    MOVANTA_COLUNA(bool, InformaTaxaJurosPrevenda, true)
    MOVANTA_COLUNA(bool, AcessarRentabilidadePrevenda, false)
    MOVANTA_COLUNA(bool, ConsultaPedidosFaturados, true)
    MOVANTA_COLUNA(bool, ConsultaPedidosNaoFaturados, true)
    MOVANTA_COLUNA(int, Alerta_Devolucao_Entrega, 0)
    MOVANTA_COLUNA(bool, ExibeStatusStowbay, false)
    MOVANTA_COLUNA(bool, AgendaEnvioXML, false)
    MOVANTA_COLUNA(bool, DisparaEnvioXML, false)
    MOVANTA_COLUNA(int, AlteraOperacaoPreVenda, 0)
public:
    // The CADUSUA column of a property (same name unless the table spells it
    // otherwise).
    static QString ColunaDaPropriedade(const QString& Propriedade);
};

// A list of users; the list owns them.
class TColCadusua : public TListaDe<TCadusua> {
    Q_GADGET
public:
    TColCadusua() : TListaDe<TCadusua>(true) {}
};
