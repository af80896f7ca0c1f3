#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/dialogs/imports/dav_porto_seguro.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class TCliente;
class TSQLConnection;
class TTranspnf;
class TVendaNF;
struct TClienteAvulso;

// How "Dados para Transporte" opens for the screen's transport record.
struct TOpcoesDadosTransporteNfVarPed {
    bool EmitirNF = false;
    // The weights may be typed (they are worked out from the lines when
    // the invoice weighs per line).
    bool PesosHabilitados = true;
    // The volumes the window suggests; 0 none.
    double VolumesCalculados = 0;
};

// The invoice picked in "Localiza N.Fs." for a reprint; an empty number
// when none was.
struct TNotaLocalizadaNfVarPed {
    QString CodCliente;
    QString NumNF;
    QString Serie;
    QString DataEmissao;
};

// The windows the several-orders engine opens besides messages: the screen
// fills them with its dialogs, engine tests with fakes.
class IDialogosNfVarPed {
public:
    virtual ~IDialogosNfVarPed() = default;
    // The manager's release of a parameter guarded by the form NomeForm,
    // without recording it; true when granted.
    virtual bool FLiberaParametro(const QString& NomeForm) = 0;
    // The print destination of a report (the shared destination window
    // with its document key): "V" preview, "I" printer, "C" cancelled.
    virtual QString DestinoImpressao(const QString& OpcaoMenu)
    {
        (void)OpcaoMenu;
        registroDetalhe::naoImplementada();
    }
    // "Associar Certificado": the clerk binds the branch's certificate
    // after a signing that found no root node.
    virtual void PAssociaCertificado() { registroDetalhe::naoImplementada(); }
    // "Alerta": the city refused the service invoice because the ISS rate
    // of its activity differs from the city's table; shown modally.
    virtual void AlertaAliquotaISS() { registroDetalhe::naoImplementada(); }
    // "Informa Valores de Retenção de Impostos" for the goods document: the
    // record to keep, none when the clerk leaves none.
    virtual std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
        double ValorNota, double Reservado, double AliqIRRFCidade)
    {
        (void)Retencoes, (void)Venda, (void)Cliente, (void)ValorNota, (void)Reservado, (void)AliqIRRFCidade;
        registroDetalhe::naoImplementada();
    }
    // "Deduções de base do ISS" over the documents of the billing.
    virtual void InformarDeducoesISS(const QList<TVendaNF*>& Vendas) { (void)Vendas, registroDetalhe::naoImplementada(); }
    // "Configurar campos de observação da NF.": the branch's default
    // observation and additional data, shown modally.
    virtual void ConfiguraObservacoesNF() { registroDetalhe::naoImplementada(); }
    // "Liberação com Senha": the release password or a manager's
    // authorisation lets the billing go on; true when released.
    virtual bool FLiberaComSenha() { registroDetalhe::naoImplementada(); }
    // "Alerta": a yes/no question of the given size with a title and an
    // option box; true for Yes. Ciente tells whether the box was checked.
    virtual bool PerguntaGenerica(const QString& Titulo, const QString& Mensagem, const QString& TextoCiente,
                                  int Largura, int Altura, bool& Ciente)
    {
        (void)Titulo, (void)Mensagem, (void)TextoCiente, (void)Largura, (void)Altura, (void)Ciente;
        registroDetalhe::naoImplementada();
    }
    // "Pesquisa Cliente": the code of the customer chosen, empty when none
    // was.
    virtual QString PesquisaCliente() { registroDetalhe::naoImplementada(); }
    // "Dados para Transporte": the carrier, vehicle, volumes and weights of
    // the screen's transport record, edited in place; untouched when the
    // clerk cancels.
    virtual void FDadosTransporte(TTranspnf& Transporte, const TOpcoesDadosTransporteNfVarPed& Opcoes)
    {
        (void)Transporte, (void)Opcoes;
        registroDetalhe::naoImplementada();
    }
    // "Dados do Cliente Avulso": the walk-in recipient edited; the record
    // comes back as the clerk left it.
    virtual void FDadosClienteAvulso(TClienteAvulso& Dados) { (void)Dados, registroDetalhe::naoImplementada(); }
    // "Confirmação das informações dos itens" over one stored order of the
    // selection, with the operation's two CFOP fields, the services' columns
    // shown and no way out but OK; exchanged quantities left out with
    // AbaterTrocas. The window writes the items itself.
    virtual void FConfirmaItensPedido(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                                      const QString& TipoPedido, const QString& CodPedido, const QString& CodOper,
                                      bool AbaterTrocas)
    {
        (void)CFOPs, (void)CFOPs2, (void)CodEmpresa, (void)TipoPedido, (void)CodPedido, (void)CodOper,
            (void)AbaterTrocas;
        registroDetalhe::naoImplementada();
    }
    // "Pedidos Não Faturados": the customer's orders of the period not yet
    // billed, read-only.
    virtual void FPedidosNaoFaturados(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim)
    {
        (void)CodCliente, (void)DataIni, (void)DataFim;
        registroDetalhe::naoImplementada();
    }
    // The customer's fingerprint (or a manager's release standing in for
    // it) before the billing; true when released.
    virtual bool FLiberacaoBiometrica(const QString& CodCliente)
    {
        (void)CodCliente;
        registroDetalhe::naoImplementada();
    }
    // Whether the invoice entry window is open; Trazer brings it to the
    // front.
    virtual bool FJanelaDigEmNfAberta(bool Trazer)
    {
        (void)Trazer;
        return false;
    }
    // "Localiza N.Fs.": an invoice of a customer to print again.
    virtual TNotaLocalizadaNfVarPed FLocalizaNF() { registroDetalhe::naoImplementada(); }
    // "Importar OS": the partner's service order the clerk fetched and the
    // dialog checked; none when the clerk gave up or it failed (the clerk
    // was told why).
    virtual std::optional<PortoCAPS::buscarDAV> FBuscarOSParceiro() { registroDetalhe::naoImplementada(); }
    // Brings the partner's customer and products of the order into the
    // registers, on the connection given inside its transaction; raises.
    virtual void PImportaCadastrosParceiro(TSQLConnection* Conexao, const PortoCAPS::buscarDAV& Dados)
    {
        (void)Conexao, (void)Dados;
        registroDetalhe::naoImplementada();
    }

    // --- the NF-e at opening and activation ---
    // "Transmissão NF-e em Contingência": Modo 1 shows the list modally, 2
    // transmits without showing it.
    virtual void MostrarContingenciaNFe(int Modo) { (void)Modo, registroDetalhe::naoImplementada(); }
    // The warning that the branch's certificate is about to expire.
    virtual void VerificaValidadeCertificado() { registroDetalhe::naoImplementada(); }
    // Whether NF-e are pending at the authority; no window.
    virtual bool ExibeNotasPendentes() { registroDetalhe::naoImplementada(); }
    // "Notas Fiscais Pendentes", modal.
    virtual void NotasPendentesSefaz() { registroDetalhe::naoImplementada(); }
    // Where the authority's chain goes; empty when there is none.
    virtual QString CaminhoCertutil() { registroDetalhe::naoImplementada(); }
    // The authority's certificate chain brought up to date.
    virtual void AtualizaCadeiaCertificado() { registroDetalhe::naoImplementada(); }
};
