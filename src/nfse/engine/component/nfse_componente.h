#pragma once

// The NFS-e component: a vendor pack that builds, signs and sends a city
// hall's own documents for the branches whose city the engine does not
// serve. The send logic configures it, hands it one NFS-e and reads its
// answer; a process registers its component at start-up. With none
// registered each run answers "Rotina não implementada!" as its error and
// nothing is issued.

#include "core/funcoes/registro.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The component's settings for one run. The web-service credentials go to
// the component only; nothing of them is logged.
struct TConfiguracaoNfseComponente {
    QString NumeroSerieCertificado;
    QString FormatoAlerta;
    bool SalvarArquivos = true;
    bool ExibirErroSchema = true;
    bool RetirarAcentos = true;
    bool ConsultaLoteAposEnvio = false;
    bool ConsultaAposCancelar = false;
    bool MontarPathSchema = false;
    QString CNPJPrefeitura;
    QString CNPJEmitente;
    QString InscricaoMunicipal;
    QString RazaoSocial;
    QString WSChaveAcesso;
    QString WSChaveAutoriz;
    QString WSFraseSecr;
    QString WSUser;
    QString WSSenha;
    // "1" production, "2" homologation.
    QString Ambiente;
    QString UF;
    int AguardarConsultaRet = 0;
    int Tentativas = 5;
    int IntervaloTentativas = 1000;
    int TimeOut = 0;
    QString PathSchemas;
    QString PathSalvar;
    int CodigoMunicipio = 0;
};

enum class TTomadorNfseComponente { PessoaFisica, JuridicaDoMunicipio, JuridicaForaMunicipio, NaoIdentificado };

struct TEnderecoNfseComponente {
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString TipoBairro;
    QString Bairro;
    QString CodigoMunicipio;
    QString xMunicipio;
    QString UF;
    int CodigoPais = 0;
    QString xPais;
    QString CEP;
    QString DDD;
    QString Telefone;
    QString Email;
};

// One NFS-e as the component takes it. Integer codes left at -1 keep the
// component's default.
struct TNfseComponente {
    QString NumeroLote;
    QString Numero;
    QString NumeroRps;
    QString SerieRps;
    QDateTime DataEmissao;
    QDateTime Competencia;
    QDateTime DataEmissaoRps;
    QString NaturezaOperacao;
    int RegimeEspecialTributacao = -1;
    bool OptanteSimplesNacional = false;
    bool IncentivadorCultural = false;
    bool Producao = false;

    // Service.
    double ValorServicos = 0;
    QString Discriminacao;
    double Aliquota = 0;
    QString CodigoNBS;
    double ValorDeducoes = 0;
    double AliquotaPis = 0;
    double ValorPis = 0;
    double AliquotaCofins = 0;
    double ValorCofins = 0;
    double ValorInss = 0;
    double ValorIr = 0;
    double ValorCsll = 0;
    double OutrasRetencoes = 0;
    double DescontoCondicionado = 0;
    double DescontoIncondicionado = 0;
    double BaseCalculo = 0;
    double ValorIss = 0;
    double ValorLiquidoNfse = 0;
    bool IssRetido = false;
    double ValorIssRetido = 0;
    // The taker retains the ISS.
    bool ResponsavelRetencaoTomador = false;
    QString CodigoCnae;
    QString ItemListaServico;
    QString CodigoTributacaoMunicipio;
    QString CodigoMunicipio;
    QString UFPrestacao;
    int ExigibilidadeISS = -1;
    int CodigoPais = 0;
    int MunicipioIncidencia = 0;

    // Provider.
    QString PrestadorCnpj;
    QString PrestadorInscricaoMunicipal;
    QString PrestadorRazaoSocial;
    QString PrestadorNomeFantasia;
    TEnderecoNfseComponente PrestadorEndereco;

    // Taker.
    TTomadorNfseComponente TomadorTipo = TTomadorNfseComponente::NaoIdentificado;
    bool AtualizaTomador = false;
    bool TomadorExterior = false;
    QString TomadorCpfCnpj;
    QString TomadorInscricaoMunicipal;
    QString TomadorInscricaoEstadual;
    QString TomadorRazaoSocial;
    QString TomadorNomeFantasia;
    TEnderecoNfseComponente TomadorEndereco;
};

struct TMensagemNfseComponente {
    QString Codigo;
    QString Descricao;
    QString Correcao;
};

// The component's answer to one operation, its follow-up consultations
// included (their messages after the operation's own).
struct TRespostaNfseComponente {
    QString NumeroNFSe;
    QString Protocolo;
    QString CodigoVerificacao;
    QString XmlEnvio;
    QString XmlRetorno;
    QList<TMensagemNfseComponente> Erros;
    QList<TMensagemNfseComponente> Alertas;
};

class INfseComponente {
public:
    virtual ~INfseComponente() = default;
    virtual void Configurar(const TConfiguracaoNfseComponente& Configuracao) = 0;
    virtual TRespostaNfseComponente Emitir(const TNfseComponente& Nfse) = 0;
    virtual TRespostaNfseComponente ConsultarPorRps(const QString& NumeroRps, const QString& Serie,
                                                   const QString& Tipo) = 0;
    virtual TRespostaNfseComponente Cancelar(const QString& NumeroNFSe, const QString& SerieNFSe,
                                            const QString& CodigoCancelamento) = 0;
};
