#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;
class TSQLConnection;

// One PARAMECF row: a branch's settings of the counter checkout that prints
// fiscal coupons and of the sales it imports (operation types, cash
// accounts and document types per payment form, order, quote and DAV
// imports, discounts, coupon and receipt printing, the credit-query and web
// services of the sibling programs, TEF printing and the newer checkout
// switches). Most of them are the checkout program's; this program reads a
// few (fuel-station mode, reference printing, the insurer's service orders,
// order reimport, the DAV and PAF switches).
//
// One property per column this program carries, in the table's order, named
// after the column; the table has 28 more columns that stay with the
// checkout program. "S"/"N" switches are kept as stored. The Boolean
// properties are integer columns that count as true only when they hold 1.
// TIPOCONCILIADOR is held in one byte, as the checkout keeps it.
// RecuperaDadosCupons starts true, InformaCreditoDisponivel 1 and
// Utilizapafecf "N": what a database without those newer columns means.
//
// Senhacdl, Senhaproxyws, Senhaproxywsjava and Senhaproxywspedido are the
// credentials of outside services: carried as stored, never shown or
// logged.
class TParamecf {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Validarest, {})
    MOVANTA_COLUNA(QString, Alterarcliente, {})
    MOVANTA_COLUNA(QString, Imporcfechado, {})
    MOVANTA_COLUNA(QString, Libcliebloqueado, {})
    MOVANTA_COLUNA(QString, Descontoitem, {})
    MOVANTA_COLUNA(QString, Descontofinal, {})
    MOVANTA_COLUNA(QString, Solicitavendedor, {})
    MOVANTA_COLUNA(QString, Impdadoscliente, {})
    MOVANTA_COLUNA(QString, Imprelgerz, {})
    MOVANTA_COLUNA(QString, Impmsgdocaux, {})
    MOVANTA_COLUNA(QString, Cdoperecf, {})
    MOVANTA_COLUNA(QString, Encerramentorapido, {})
    MOVANTA_COLUNA(QString, Focoquant, {})
    MOVANTA_COLUNA(QString, Gerarcxapre, {})
    MOVANTA_COLUNA(QString, Mensagemfixa, {})
    MOVANTA_COLUNA(QString, Cdoperimp, {})
    MOVANTA_COLUNA(QString, Impdocauxvenda, {})
    MOVANTA_COLUNA(QString, Usaricmspedido, {})
    MOVANTA_COLUNA(QString, Prioridadeestoqueecf, {})
    MOVANTA_COLUNA(QString, Rateiafrete, {})
    MOVANTA_COLUNA(QString, Pathcupomemit, {})
    MOVANTA_COLUNA(int, Tipogercupomemit, 0)
    MOVANTA_COLUNA(int, Condimpcupomvinculado, 0)
    MOVANTA_COLUNA(QString, Dadoscupomvinculado, {})
    MOVANTA_COLUNA(int, Viascupomvinculado, 0)
    MOVANTA_COLUNA(QString, Atualizaest, {})
    MOVANTA_COLUNA(QString, Histclibdserv, {})
    MOVANTA_COLUNA(QString, Mostrabotoesimportacao, {})
    MOVANTA_COLUNA(QString, Agruparvendas, {})
    MOVANTA_COLUNA(QString, Tpdocrecpad, {})
    MOVANTA_COLUNA(QString, Usagerencdial, {})
    MOVANTA_COLUNA(QString, Usagerencdisc, {})
    MOVANTA_COLUNA(QString, Alterarprazo, {})
    MOVANTA_COLUNA(QString, Codservicofrete, {})
    MOVANTA_COLUNA(QString, Dadosclienteconfigmanual, {})
    MOVANTA_COLUNA(QString, Grupocombustivel, {})
    MOVANTA_COLUNA(QString, Usaposto, {})
    MOVANTA_COLUNA(QString, Cdoperliqecf, {})
    MOVANTA_COLUNA(QString, Vendasubsidio, {})
    MOVANTA_COLUNA(QString, Usarnomeadmnaformapagto, {})
    MOVANTA_COLUNA(int, Numeroviasrecibo, 0)
    MOVANTA_COLUNA(QString, Alterardescacre, {})
    MOVANTA_COLUNA(QString, Importapedido, {})
    MOVANTA_COLUNA(QString, Importaorcamento, {})
    MOVANTA_COLUNA(int, Portacdl, 0)
    MOVANTA_COLUNA(QString, Ipcdl, {})
    MOVANTA_COLUNA(QString, Opercdl, {})
    MOVANTA_COLUNA(QString, Senhacdl, {})
    MOVANTA_COLUNA(QString, Acessocdl, {})
    MOVANTA_COLUNA(QString, Usaconscdl, {})
    MOVANTA_COLUNA(QString, Reimportapedido, {})
    MOVANTA_COLUNA(QString, Imprimereferencia, {})
    MOVANTA_COLUNA(int, Timeoutcdl, 0)
    MOVANTA_COLUNA(QString, Gravacliente, {})
    MOVANTA_COLUNA(QString, Vendedoroperador, {})
    MOVANTA_COLUNA(QString, Calculajurosmedio, {})
    MOVANTA_COLUNA(QString, Contacxaliq, {})
    MOVANTA_COLUNA(QString, Permitetrococheque, {})
    MOVANTA_COLUNA(QString, Contacxatrococheque, {})
    MOVANTA_COLUNA(QString, Solicitavendedor2, {})
    MOVANTA_COLUNA(QString, Sincronizarvenda, {})
    MOVANTA_COLUNA(QString, Importasomentepedidofaturado, {})
    MOVANTA_COLUNA(QString, Contacxaprazo, {})
    MOVANTA_COLUNA(QString, Usasistemaweb, {})
    MOVANTA_COLUNA(QString, Telefonecontato, {})
    MOVANTA_COLUNA(QString, Exigeaberturadia, {})
    MOVANTA_COLUNA(QString, Solicitaconfirmacaopesagem, {})
    MOVANTA_COLUNA(int, Carencia, 0)
    MOVANTA_COLUNA(double, Percdescontomaximo, 0)
    MOVANTA_COLUNA(QString, Clientechequedevolvido, {})
    MOVANTA_COLUNA(QString, Gerartrococredito, {})
    MOVANTA_COLUNA(QString, Mensagemfixa2, {})
    MOVANTA_COLUNA(QString, Mensagemfixa3, {})
    MOVANTA_COLUNA(QString, Orcvendaassistida, {})
    MOVANTA_COLUNA(QString, Utilizaprecoformapgto, {})
    MOVANTA_COLUNA(QString, Prioridademensagemfixa, {})
    MOVANTA_COLUNA(QString, Vendersomentecodbarra, {})
    MOVANTA_COLUNA(QString, Impnummaqcupom, {})
    MOVANTA_COLUNA(QString, Contacxsan, {})
    MOVANTA_COLUNA(QString, Contacxsup, {})
    MOVANTA_COLUNA(double, Quantmaximp, 0)
    MOVANTA_COLUNA(QString, Tpdocdinheiro, {})
    MOVANTA_COLUNA(QString, Tpdoccartao, {})
    MOVANTA_COLUNA(QString, Tpdocreceber, {})
    MOVANTA_COLUNA(QString, Tpdocconvenio, {})
    MOVANTA_COLUNA(QString, Tpdoccheque, {})
    MOVANTA_COLUNA(QString, Tpdocpredatado, {})
    MOVANTA_COLUNA(QString, Tpdocticket, {})
    MOVANTA_COLUNA(QString, Tpdoccartafrete, {})
    MOVANTA_COLUNA(QString, Tpdocctf, {})
    MOVANTA_COLUNA(double, Numitenssalaespera, 0)
    MOVANTA_COLUNA(QString, Saquetef, {})
    MOVANTA_COLUNA(QString, Exigeimportacaodav, {})
    MOVANTA_COLUNA(QString, Usacartaonovartis, {})
    MOVANTA_COLUNA(QString, Convenionovartis, {})
    MOVANTA_COLUNA(QString, Relgerenporitens, {})
    MOVANTA_COLUNA(int, Tiporelgerencial, 0)
    MOVANTA_COLUNA(QString, Importapedvlrliquido, {})
    MOVANTA_COLUNA(QString, Gerareceberfarmaciapop, {})
    MOVANTA_COLUNA(QString, Controladoacoesentidades, {})
    MOVANTA_COLUNA(QString, Creditotrococheque, {})
    MOVANTA_COLUNA(QString, Usacat52, {})
    MOVANTA_COLUNA(QString, Impautdocauxvenda, {})
    MOVANTA_COLUNA(QString, Impautrelgerencial, {})
    MOVANTA_COLUNA(int, Timerbuscaimpaut, 0)
    MOVANTA_COLUNA(QString, Tipooperpedoriginal, {})
    MOVANTA_COLUNA(QString, Importacomanda, {})
    MOVANTA_COLUNA(QString, Importaosportoseguro, {})
    MOVANTA_COLUNA(QString, Codservicopadrao, {})
    MOVANTA_COLUNA(QString, Descricaoservico, {})
    MOVANTA_COLUNA(QString, Usuarioproxyws, {})
    MOVANTA_COLUNA(QString, Senhaproxyws, {})
    MOVANTA_COLUNA(QString, Importaservicoparacupom, {})
    MOVANTA_COLUNA(QString, Codoperimportanfentrada, {})
    MOVANTA_COLUNA(QString, Usaprevenda, {})
    MOVANTA_COLUNA(QString, Imprimegradecupom, {})
    MOVANTA_COLUNA(QString, Utilizadavos, {})
    MOVANTA_COLUNA(QString, Importapedido51, {})
    MOVANTA_COLUNA(QString, Imagematualizada, {})
    MOVANTA_COLUNA(double, Vlrmaxcx, 0)
    MOVANTA_COLUNA(QString, Bloqvendavlrmax, {})
    MOVANTA_COLUNA(QString, Usacupommania, {})
    MOVANTA_COLUNA(QString, Usuarioproxywsjava, {})
    MOVANTA_COLUNA(QString, Senhaproxywsjava, {})
    MOVANTA_COLUNA(QString, Utilizasistemajava, {})
    MOVANTA_COLUNA(QString, Utilizadavjava, {})
    MOVANTA_COLUNA(QString, Usanotalegal, {})
    MOVANTA_COLUNA(QString, Usaconcessaocreditos, {})
    MOVANTA_COLUNA(QString, Usaparaibalegal, {})
    MOVANTA_COLUNA(QString, Importapedidows, {})
    MOVANTA_COLUNA(QString, Usuarioproxywspedido, {})
    MOVANTA_COLUNA(QString, Senhaproxywspedido, {})
    MOVANTA_COLUNA(int, Intervalosincjava, 0)
    MOVANTA_COLUNA(QDateTime, Version_imposto_java, datas::dataZero())
    MOVANTA_COLUNA(QString, Validaestgrade, {})
    MOVANTA_COLUNA(QString, Usaminaslegal, {})
    MOVANTA_COLUNA(int, Pesqclientepor, 0)
    MOVANTA_COLUNA(QString, Acrescimoitem, {})
    MOVANTA_COLUNA(QString, Controlarturno, {})
    MOVANTA_COLUNA(QString, Usadevolucao, {})
    MOVANTA_COLUNA(QString, Importaestoquews, {})
    MOVANTA_COLUNA(QString, Calctributoaprox, {})
    MOVANTA_COLUNA(QString, Fontetributoaprox, {})
    MOVANTA_COLUNA(QString, Usaconciliacaocartao, {})
    MOVANTA_COLUNA(QString, Validasaldoliquidacoes, {})
    MOVANTA_COLUNA(QString, Usaplataformafiscal, {})
    MOVANTA_COLUNA_F(QString, Utilizapafecf, QStringLiteral("N"), "nova")
    MOVANTA_COLUNA_F(int, Tipoambrz, 0, "nova")
    MOVANTA_COLUNA_F(QString, Numcredenciamento, {}, "nova")
    MOVANTA_COLUNA_F(int, DescontoISSQN, 0, "nova")
    MOVANTA_COLUNA_F(QString, UsaNotaFiscalGoiana, {}, "nova")
    MOVANTA_COLUNA_F(int, UsaFechamentoCaixaporEcf, 0, "nova")
    MOVANTA_COLUNA_F(int, MemoriaFiscalEmArquivo, 0, "nova")
    MOVANTA_COLUNA_F(int, IncluiItensImportacaoPedidos, 0, "nova")
    MOVANTA_COLUNA_F(bool, RecuperaDadosCupons, true, "nova")
    MOVANTA_COLUNA_F(QString, FormaPagtoLiquidacao, {}, "nova")
    MOVANTA_COLUNA_F(bool, UsaFundoCaixaOperador, false, "nova")
    MOVANTA_COLUNA_F(int, InformaCreditoDisponivel, 1, "nova")
    MOVANTA_COLUNA_F(bool, UsaIdentificadorCheckout, false, "nova")
    MOVANTA_COLUNA_F(int, SolicitaEmailCliente, 0, "nova")
    MOVANTA_COLUNA_F(int, LinhasEntreComprovantesTEF, 0, "nova")
    MOVANTA_COLUNA_F(int, IMPRESSAOECONOMICATEF, 0, "nova")
    MOVANTA_COLUNA_F(bool, DESCONSIDERARECEBERLIQUIDADO, false, "nova")
    MOVANTA_COLUNA_F(quint8, TIPOCONCILIADOR, 0, "nova")
    MOVANTA_COLUNA_F(int, TROCANSUCTFAUTTAR, 0, "nova")
    MOVANTA_COLUNA_F(bool, SINCNFCECONTINGENCIAJAVA, false, "nova")
    MOVANTA_COLUNA_F(QString, Mensagem, {}, "nova")
    MOVANTA_COLUNA_F(QString, LinkMensagem, {}, "nova")

public:
    // UTILIZAPAFECF of a branch that may have no row: "N" when the loader
    // found none (a null model).
    static QString GetUtilizapafecf(const TParamecf* Paramecf)
    {
        return Paramecf ? Paramecf->GetUtilizapafecf() : QStringLiteral("N");
    }
};

// PARAMECF on the connection given (not owned). Each call runs its own query
// in whatever transaction the caller holds on the connection.
class TParamecfDao : public TDaoParametros<TParamecf> {
public:
    explicit TParamecfDao(TCustomConnection* Conexao);

    // The row of the branch as a new model of the caller's, or nullptr when
    // the branch has none. The 22 columns that later versions added (from
    // Utilizapafecf and TIPOCONCILIADOR to LinkMensagem) are read only where
    // the database has them; elsewhere the model keeps its starting value,
    // and Utilizapafecf is "N". Any other column missing, or a database
    // failure, raises unchanged.
    std::unique_ptr<TParamecf> Busca(const QString& Codempresa);
    // Adds the branch's row holding only CODEMPRESA (every other column takes
    // its default); true when a row was inserted. Raises "Ocorreu um erro ao
    // tentar gerar os dados da TParamecfDao.\rMotivo: " and the cause (an
    // existing row of the branch fails on the key).
    bool Insere(const QString& Codempresa);
    // Deletes the branch's row; true when a row was deleted. Raises "Ocorreu
    // um erro ao tentar apagar os dados da TParamecfDao.\rMotivo: " and the
    // cause.
    bool Exclui(const QString& Codempresa);
    // USACONCILIACAOCARTAO of the branch's row (a blank code: of the first
    // row) is "S"; false without a row or where the table lacks the column.
    bool UsaConciliacaoCartao(const QString& Codempresa);
    // Stores the card-reconciliation switch of the branch; true when a row
    // changed. Database failures pass unchanged.
    bool GravaConciliacaoCartao(const QString& Codempresa, const QString& Valor);
    // The branch runs a fuel station: USAPOSTO "S" (null reads "N"); false
    // where the table lacks the column.
    bool UsaPosto(const QString& Codempresa);
    // The product groups of fuels named by any row (GRUPOCOMBUSTIVEL), each
    // once, blanks left out.
    QStringList GruposCombustivel();
};
