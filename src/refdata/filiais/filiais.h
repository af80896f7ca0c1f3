#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// A branch of the installation (one FILIAIS row, keyed by the two-character
// CODEMPRESA). The session keeps the logged branch as one of these. A new
// branch has empty texts, zero numbers and dates, tax characteristic 99 and
// empty city and state objects; a branch read from the database has the
// CIDADES and ESTADOS rows of its codes, or none when those tables lack them.
// The columns from TransitoJulgado on came with later upgrades: a database
// without them leaves the defaults. The model only reads FILIAIS: the branch
// register writes it.
class TFiliais {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Nomeempresa, {})
    MOVANTA_COLUNA(QString, Cgc, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Razaosocial, {})
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QString, Mascaractb, {})
    MOVANTA_COLUNA(QDateTime, Abertoinicio, {})
    MOVANTA_COLUNA(QDateTime, Abertofim, {})
    MOVANTA_COLUNA(QDateTime, Lancinicio, {})
    MOVANTA_COLUNA(QDateTime, Lancfim, {})
    MOVANTA_COLUNA(QString, Numeroap, {})
    MOVANTA_COLUNA_F(QString, Demonstraresucxa, {}, "blob")
    MOVANTA_COLUNA(QString, Seriefiliais, {})
    MOVANTA_COLUNA(QDateTime, Abertoinifisc, {})
    MOVANTA_COLUNA(QDateTime, Abertofimfisc, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Seriesintegra, {})
    MOVANTA_COLUNA(QString, Usaripi, {})
    MOVANTA_COLUNA(QString, Especienf, {})
    MOVANTA_COLUNA(QString, Seriesintegrad, {})
    MOVANTA_COLUNA(QString, Registrojunta, {})
    MOVANTA_COLUNA(int, Ordemlivroent, 0)
    MOVANTA_COLUNA(int, Ordemlivrosaida, 0)
    MOVANTA_COLUNA(int, Ordemlivroregicms, 0)
    MOVANTA_COLUNA(int, Ordemdiario, 0)
    MOVANTA_COLUNA(int, Ordemrazao, 0)
    MOVANTA_COLUNA(QString, Contador, {})
    MOVANTA_COLUNA(QString, Crc, {})
    MOVANTA_COLUNA(QString, Inscmunicipal, {})
    MOVANTA_COLUNA(int, Ordemlivroentserv, 0)
    MOVANTA_COLUNA_F(QString, Observacaonf, {}, "blob")
    MOVANTA_COLUNA_F(QString, Dadosadicnf, {}, "blob")
    MOVANTA_COLUNA(QString, Filialativa, {})
    MOVANTA_COLUNA(QString, Nire, {})
    MOVANTA_COLUNA(QString, Socioprincipal, {})
    MOVANTA_COLUNA(QString, Cpfprincipal, {})
    MOVANTA_COLUNA(QString, Nomecontadorprincipal, {})
    MOVANTA_COLUNA(QString, Crcprincipal, {})
    MOVANTA_COLUNA(QString, Geraarqecf, {})
    MOVANTA_COLUNA(QString, Caminhotxtecf, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Codcnae, {})
    MOVANTA_COLUNA_F(QString, Logofilial, {}, "leitura")
    MOVANTA_COLUNA(QString, Seriefiliaisservico, {})
    MOVANTA_COLUNA(QString, Cfopnotaseried, {})
    MOVANTA_COLUNA(QString, Sigla, {})
    MOVANTA_COLUNA(int, Codcaps, 0)
    MOVANTA_COLUNA(QString, Fax, {})
    MOVANTA_COLUNA(QString, Cpfcontador, {})
    MOVANTA_COLUNA(QString, Cnpjcontador, {})
    MOVANTA_COLUNA(QString, Cepcontador, {})
    MOVANTA_COLUNA(QString, Enderecocontador, {})
    MOVANTA_COLUNA(QString, Numendcontador, {})
    MOVANTA_COLUNA(QString, Complendcontador, {})
    MOVANTA_COLUNA(QString, Bairrocontador, {})
    MOVANTA_COLUNA(QString, Fonecontador, {})
    MOVANTA_COLUNA(QString, Faxcontador, {})
    MOVANTA_COLUNA(QString, Emailcontador, {})
    MOVANTA_COLUNA(QString, Codcidadecontador, {})
    MOVANTA_COLUNA(QString, Cod_filial_java, {})
    MOVANTA_COLUNA(int, Contaredutesouraria, 0)
    MOVANTA_COLUNA(QString, Regimetributario, {})
    MOVANTA_COLUNA(int, Formaapuracaolpresumido, 0)
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(int, Idfilialjava, 0)
    MOVANTA_COLUNA(QString, CadEspInss_Cei, {})
    MOVANTA_COLUNA_F(int, TransitoJulgado, 0, "nova")
    MOVANTA_COLUNA_F(int, OrigemProcessoC111, 0, "nova")
    MOVANTA_COLUNA_F(QString, IdentificacaoProcessoC111, {}, "nova")
    MOVANTA_COLUNA_F(int, CodVertical, 0, "nova")
    MOVANTA_COLUNA_F(int, GeraRetencaoISS, 0, "nova")
    MOVANTA_COLUNA_F(QString, CST_Padrao_SN, {}, "nova")
    MOVANTA_COLUNA_F(QString, CSOSN_Padrao_SN, {}, "nova")
    MOVANTA_COLUNA_F(int, UtilizamovantaCheckout, 0, "nova")
    MOVANTA_COLUNA_F(int, UtilizavaECF, 0, "nova")
    MOVANTA_COLUNA_F(int, Excesso_Sublimite_Rec_Bruta, 0, "nova")
    MOVANTA_COLUNA_F(int, Empresa_Emissao_Fiscal_CAPS, 0, "nova")
    MOVANTA_COLUNA_F(QString, Client_Id_CAPS, {}, "nova")
    MOVANTA_COLUNA_F(int, Caracteristica_Tributaria, 99, "nova")
    MOVANTA_COLUNA_F(QString, SenhaISSDigital, {}, "nova")
    MOVANTA_COLUNA_F(QString, FraseISSDigital, {}, "nova")
    MOVANTA_COLUNA_F(int, ICMSIncideSobreDIFAL, 0, "nova")
    MOVANTA_COLUNA_F(QString, Logo_Principal, {}, "nova,leitura")
    MOVANTA_COLUNA_F(QString, Token_AutoCenter, {}, "nova")
    Q_PROPERTY(QString INDEXIGIBILIDADEISS READ TextoINDEXIGIBILIDADEISS WRITE SetTextoINDEXIGIBILIDADEISS)
    MOVANTA_FATOS(INDEXIGIBILIDADEISS, "nova")
    Q_PROPERTY(QString INDINCENTIVOFISCAL READ TextoINDINCENTIVOFISCAL WRITE SetTextoINDINCENTIVOFISCAL)
    MOVANTA_FATOS(INDINCENTIVOFISCAL, "nova")
    MOVANTA_COLUNA_F(QDateTime, EnvXML_Data_Ult_Disparo, {}, "nova")
    MOVANTA_COLUNA_F(QString, EnvXML_Usuario_Disparo, {}, "nova")
    MOVANTA_COLUNA_F(QString, EnvXML_EmProcessamento, {}, "nova")
    MOVANTA_COLUNA_F(QString, UsuarioSmartTEF, {}, "nova,coluna=USUARIO_SMART_TEF")
    MOVANTA_COLUNA_F(QString, SenhaSmartTEF, {}, "nova,coluna=SENHA_SMART_TEF")
    MOVANTA_COLUNA_F(QString, ChaveSmartTEF, {}, "nova,blob,coluna=CHAVE_SMART_TEF")
public:
    TFiliais();
    TFiliais(const TFiliais&) = delete;
    TFiliais& operator=(const TFiliais&) = delete;
    ~TFiliais();

    // The branch's city and state; nullptr when the database has no such row.
    TCidades* GetCidade() const { return cidade_.get(); }
    void SetCidade(std::unique_ptr<TCidades> Valor) { cidade_ = std::move(Valor); }
    TEstados* GetUF() const { return uf_.get(); }
    void SetUF(std::unique_ptr<TEstados> Valor) { uf_ = std::move(Valor); }

    // ISS exigibility (1 to 7) and tax incentive (1 yes, 2 no) indicators:
    // text columns read as a whole number, 0 for any other text.
    int GetINDEXIGIBILIDADEISS() const { return indExigibilidadeIss_; }
    void SetINDEXIGIBILIDADEISS(int Valor) { indExigibilidadeIss_ = Valor; }
    int GetINDINCENTIVOFISCAL() const { return indIncentivoFiscal_; }
    void SetINDINCENTIVOFISCAL(int Valor) { indIncentivoFiscal_ = Valor; }
    QString TextoINDEXIGIBILIDADEISS() const { return QString::number(indExigibilidadeIss_); }
    void SetTextoINDEXIGIBILIDADEISS(const QString& Texto);
    QString TextoINDINCENTIVOFISCAL() const { return QString::number(indIncentivoFiscal_); }
    void SetTextoINDINCENTIVOFISCAL(const QString& Texto);

private:
    std::unique_ptr<TCidades> cidade_;
    std::unique_ptr<TEstados> uf_;
    int indExigibilidadeIss_ = 0;
    int indIncentivoFiscal_ = 0;
};

// The branches a lookup returned, in its order; the list owns them.
class TColFiliais : public TListaDe<TFiliais> {
    Q_GADGET
public:
    TColFiliais() : TListaDe<TFiliais>(true) {}
    void Adiciona(std::unique_ptr<TFiliais> Filial) { Adicionar(Filial.release()); }
};
