#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/db/condicao_sql.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's invoice parameters: the single PARANF row (what the
// invoice entry and issuing screens allow, taxes of freight and services,
// the approximate-tax notice, what the DANFE shows, several-orders
// invoicing, the periodic e-mailing of invoice XML files). One property per
// column, named as the column and in the table's order; the three truth
// values are stored as 1 or 0 in integer columns. DataAlertaIBPT holds the
// zero date when the column is NULL, and "no date" is written as NULL, not
// as the zero date the other parameter tables store. The table's EXIBETELADEMEDIDA is not
// carried, so the DAO neither reads nor writes it.
class TParanf {
    Q_GADGET
    MOVANTA_COLUNA(QString, Calctributpiscofins, {})
    MOVANTA_COLUNA(QString, Permitealterarcliente, {})
    MOVANTA_COLUNA(QString, Destacaisssomenteretido, {})
    MOVANTA_COLUNA(int, CalcularVlrISSTotalServicos, 0)
    MOVANTA_COLUNA(QString, Informaimpostosdevolucao, {})
    MOVANTA_COLUNA(QString, Contacxafreteentrada, {})
    MOVANTA_COLUNA(QString, Gerarpagardtentrada, {})
    MOVANTA_COLUNA(QString, Produto3descricoes, {})
    MOVANTA_COLUNA(QString, Freteorcamentodespacessorias, {})
    MOVANTA_COLUNA(QString, Solicitamargemst, {})
    MOVANTA_COLUNA(QString, Contasdebcredentprod, {})
    MOVANTA_COLUNA(QString, Gerareceberbasecfop, {})
    MOVANTA_COLUNA(QString, Permitirdtentdiferentedtmov, {})
    MOVANTA_COLUNA(QString, Permiteorcnfpdv, {})
    MOVANTA_COLUNA(QString, Usarateiocxacentrocusto, {})
    MOVANTA_COLUNA(QString, Contacxrateiocxaccusto, {})
    MOVANTA_COLUNA(QString, Importacfoporcpdv, {})
    MOVANTA_COLUNA(QString, Alteracomponenteskit, {})
    MOVANTA_COLUNA(QString, Importcompitens, {})
    MOVANTA_COLUNA(QString, Somarfreteciftotalnf, {})
    MOVANTA_COLUNA(int, Calcbaseicmsimportacao, 0)
    MOVANTA_COLUNA(QString, Gerarfinanceiroemoutrafilial, {})
    MOVANTA_COLUNA(QString, Trataclienteatrasonfavista, {})
    MOVANTA_COLUNA(QString, Permitevenctofreteembranco, {})
    MOVANTA_COLUNA(QString, Atualizatodasgrades, {})
    MOVANTA_COLUNA(QString, Obrigainformarplaca, {})
    MOVANTA_COLUNA(QString, Mensagemnfst, {})
    MOVANTA_COLUNA(QString, Consideradescontoipi, {})
    MOVANTA_COLUNA(QString, Nfvarpedaceitapedsembxestoque, {})
    MOVANTA_COLUNA(QString, Emiteboletanfvista, {})
    MOVANTA_COLUNA(QString, Utilizaredf, {})
    MOVANTA_COLUNA(QString, Gerarrecdevnfliq, {})
    MOVANTA_COLUNA(QString, Solicitavlrtotalitemnfent, {})
    MOVANTA_COLUNA(int, Alterarunidentr, 0)
    MOVANTA_COLUNA(QString, Tipodoctonfs, {})
    MOVANTA_COLUNA(QString, Quantidadetransp, {})
    MOVANTA_COLUNA(QString, Descabateicms, {})
    MOVANTA_COLUNA(QString, Gerarctacxapgtovista, {})
    MOVANTA_COLUNA(QString, Senhadevvenda, {})
    MOVANTA_COLUNA(double, Valorlimiteajusteicmsst, 0)
    MOVANTA_COLUNA(QString, Descbaseicmsst, {})
    MOVANTA_COLUNA(double, Aliqpisfrete, 0)
    MOVANTA_COLUNA(QString, Cstpisfrete, {})
    MOVANTA_COLUNA(double, Aliqcofinsfrete, 0)
    MOVANTA_COLUNA(QString, Cstcofinsfrete, {})
    MOVANTA_COLUNA(QString, Calctributoaprox, {})
    MOVANTA_COLUNA(QString, Fontetributoaprox, {})
    MOVANTA_COLUNA(QString, Descabateipi, {})
    MOVANTA_COLUNA(QString, Permitedevolpdv, {})
    MOVANTA_COLUNA(int, Flagnfws, 0)
    MOVANTA_COLUNA(QString, Permitedatareceberretroativa, {})
    MOVANTA_COLUNA(QString, Pedesenhaitemfinalizado, {})
    MOVANTA_COLUNA(QString, Permitealterarpdvimportado, {})
    MOVANTA_COLUNA(QString, Permiteprodbaseissqn, {})
    MOVANTA_COLUNA(QString, Atualizoucargatrib, {})
    MOVANTA_COLUNA(QString, UsaSTnaSaidaPorUF, {})
    MOVANTA_COLUNA(bool, UsaDevolucaoPorItem, false)
    MOVANTA_COLUNA(int, PrecoDevolucaoCompras, 0)
    MOVANTA_COLUNA(QString, VolumeMultiplo, {})
    MOVANTA_COLUNA(int, Infvaloresretencaoimpostosnfe, 0)
    MOVANTA_COLUNA(int, ExibirValoresImpostosDanfe, 0)
    MOVANTA_COLUNA(int, ExibirPrazoPagtoNoDanfe, 0)
    MOVANTA_COLUNA(int, AgruparItensVariosPedidos, 0)
    MOVANTA_COLUNA(int, ConsideraDescontoDevItem, 0)
    MOVANTA_COLUNA(int, PermiteAlterarTpvCliente, 0)
    MOVANTA_COLUNA(int, ImportaDescricaoLivrePreVenda, 0)
    MOVANTA_COLUNA(int, PermiteEntradaProdBloq, 0)
    MOVANTA_COLUNA(bool, QuebraLinhaDadosAdicionais, false)
    MOVANTA_COLUNA(bool, AlertaIBPT, false)
    MOVANTA_COLUNA_F(QDateTime, DataAlertaIBPT, datas::dataZero(), "zero=nulo")
    MOVANTA_COLUNA(int, AbaterQuantidadeTrocaNfVarPed, 0)
    MOVANTA_COLUNA(int, ExibirItensNfVarPed, 0)
    MOVANTA_COLUNA(int, UsaVLRLiqItemTrocaNFVarPed, 0)
    MOVANTA_COLUNA(int, PermiteLancCTeAoFinalizarNF, 0)
    MOVANTA_COLUNA(int, EnviarEmailProdIndisponivel, 0)
    MOVANTA_COLUNA(QString, PadraoEmail, {})
    MOVANTA_COLUNA(int, ExibeIRRFComoDescontoDANFE, 0)
    MOVANTA_COLUNA(int, EnvXML_Ativo, 0)
    MOVANTA_COLUNA(QString, EnvXML_CodEmpresas, {})
    MOVANTA_COLUNA(int, EnvXML_TipoEnvio, 0)
    MOVANTA_COLUNA(int, EnvXML_IntervaloDias, 0)
    MOVANTA_COLUNA(int, EnvXML_TpNfe, 0)
    MOVANTA_COLUNA(int, EnvXML_TpNfce, 0)
    MOVANTA_COLUNA(int, EnvXML_TpNfse, 0)
    MOVANTA_COLUNA(QString, EnvXML_EmailDestinatarios, {})
};

// PARANF on the connection given (not owned), in whatever transaction the
// caller holds on it. The callers pass an empty condition to both
// operations: the single row is read, and written back whole.
class TParanfDao : public TDaoParametros<TParanf> {
public:
    explicit TParanfDao(TSQLConnection* Conexao);

    // The first row that matches, or nullptr. A column missing from the
    // table keeps the model's starting value. Raises "Não foi possível
    // retornar o registro da tabela PARANF. " and the cause.
    std::unique_ptr<TParanf> Busca(const TCondicaoSQL& Where = {});
    // Writes every property into the rows that match, every row for an empty
    // condition; a zero DataAlertaIBPT is written as NULL. True once the
    // statement has run. Raises "Não foi possível atualizar o registro na
    // tabela PARANF. " and the cause (also when the table lacks a column).
    bool Atualizar(const TParanf& Paranf, const TCondicaoSQL& Where = {});
    // Whether EXIBETELADEMEDIDA of the first row is "S"; false without a row.
    bool ExibeTelaDeMedida();
    // The billing parameters screen: the columns named (program constants,
    // never outside text) set to their values in every row; the rows changed.
    int GravaColunas(const QList<QPair<QString, QVariant>>& Valores);
};
