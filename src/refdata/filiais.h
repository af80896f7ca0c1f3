/*
 * Carries a branch's settings in memory as plain values, with no database access of its own. A
 * value enters through its setter, or by property name through Qt's meta-object, which calls the
 * same setter, and leaves unchanged by the matching getter. The setters check nothing and touch
 * one field each, so whoever fills a branch must keep related fields in step. The city and state
 * are owned objects, set and read outside the property list. A second class gathers branches into
 * an owning list and hands them out as plain pointers, which must not outlive it.
 */
#pragma once

#include "refdata/cidades.h"
#include "refdata/estados.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>
#include <vector>

// A branch of the installation (one FILIAIS row, keyed by the two-character
// CODEMPRESA). The session keeps the logged branch as one of these. A new
// branch has empty texts, zero numbers and dates, tax characteristic 99 and
// empty city and state objects; a branch read from the database has the
// CIDADES and ESTADOS rows of its codes, or none when those tables lack them.
class TFiliais {
    // Q_GADGET gives the class a meta-object without making it a QObject: it has no signals and no
    // parent, and its properties are reached with QMetaProperty::readOnGadget and writeOnGadget on
    // a pointer to the branch. Names are matched by exact case, so indexOfProperty("Codempresa")
    // finds the key while "CODEMPRESA" gives -1. A renamed property still compiles, but code that
    // looks it up as text no longer finds it. The macro leaves the access at private, so the
    // public label after the list is needed.
    Q_GADGET
    Q_PROPERTY(QString Codempresa READ GetCodempresa WRITE SetCodempresa)
    Q_PROPERTY(QString Nomeempresa READ GetNomeempresa WRITE SetNomeempresa)
    Q_PROPERTY(QString Cgc READ GetCgc WRITE SetCgc)
    Q_PROPERTY(QString Inscest READ GetInscest WRITE SetInscest)
    Q_PROPERTY(QString Endereco READ GetEndereco WRITE SetEndereco)
    Q_PROPERTY(QString Bairro READ GetBairro WRITE SetBairro)
    Q_PROPERTY(QString Estado READ GetEstado WRITE SetEstado)
    Q_PROPERTY(QString Cep READ GetCep WRITE SetCep)
    Q_PROPERTY(QString Codcidade READ GetCodcidade WRITE SetCodcidade)
    Q_PROPERTY(QString Razaosocial READ GetRazaosocial WRITE SetRazaosocial)
    Q_PROPERTY(QString Telefone READ GetTelefone WRITE SetTelefone)
    Q_PROPERTY(QString Mascaractb READ GetMascaractb WRITE SetMascaractb)
    Q_PROPERTY(QDateTime Abertoinicio READ GetAbertoinicio WRITE SetAbertoinicio)
    Q_PROPERTY(QDateTime Abertofim READ GetAbertofim WRITE SetAbertofim)
    Q_PROPERTY(QDateTime Lancinicio READ GetLancinicio WRITE SetLancinicio)
    Q_PROPERTY(QDateTime Lancfim READ GetLancfim WRITE SetLancfim)
    Q_PROPERTY(QString Numeroap READ GetNumeroap WRITE SetNumeroap)
    Q_PROPERTY(QString Demonstraresucxa READ GetDemonstraresucxa WRITE SetDemonstraresucxa)
    Q_PROPERTY(QString Seriefiliais READ GetSeriefiliais WRITE SetSeriefiliais)
    Q_PROPERTY(QDateTime Abertoinifisc READ GetAbertoinifisc WRITE SetAbertoinifisc)
    Q_PROPERTY(QDateTime Abertofimfisc READ GetAbertofimfisc WRITE SetAbertofimfisc)
    Q_PROPERTY(QString Email READ GetEmail WRITE SetEmail)
    Q_PROPERTY(QString Seriesintegra READ GetSeriesintegra WRITE SetSeriesintegra)
    Q_PROPERTY(QString Usaripi READ GetUsaripi WRITE SetUsaripi)
    Q_PROPERTY(QString Especienf READ GetEspecienf WRITE SetEspecienf)
    Q_PROPERTY(QString Seriesintegrad READ GetSeriesintegrad WRITE SetSeriesintegrad)
    Q_PROPERTY(QString Registrojunta READ GetRegistrojunta WRITE SetRegistrojunta)
    Q_PROPERTY(int Ordemlivroent READ GetOrdemlivroent WRITE SetOrdemlivroent)
    Q_PROPERTY(int Ordemlivrosaida READ GetOrdemlivrosaida WRITE SetOrdemlivrosaida)
    Q_PROPERTY(int Ordemlivroregicms READ GetOrdemlivroregicms WRITE SetOrdemlivroregicms)
    Q_PROPERTY(int Ordemdiario READ GetOrdemdiario WRITE SetOrdemdiario)
    Q_PROPERTY(int Ordemrazao READ GetOrdemrazao WRITE SetOrdemrazao)
    Q_PROPERTY(QString Contador READ GetContador WRITE SetContador)
    Q_PROPERTY(QString Crc READ GetCrc WRITE SetCrc)
    Q_PROPERTY(QString Inscmunicipal READ GetInscmunicipal WRITE SetInscmunicipal)
    Q_PROPERTY(int Ordemlivroentserv READ GetOrdemlivroentserv WRITE SetOrdemlivroentserv)
    Q_PROPERTY(QString Observacaonf READ GetObservacaonf WRITE SetObservacaonf)
    Q_PROPERTY(QString Dadosadicnf READ GetDadosadicnf WRITE SetDadosadicnf)
    Q_PROPERTY(QString Filialativa READ GetFilialativa WRITE SetFilialativa)
    Q_PROPERTY(QString Nire READ GetNire WRITE SetNire)
    Q_PROPERTY(QString Socioprincipal READ GetSocioprincipal WRITE SetSocioprincipal)
    Q_PROPERTY(QString Cpfprincipal READ GetCpfprincipal WRITE SetCpfprincipal)
    Q_PROPERTY(QString Nomecontadorprincipal READ GetNomecontadorprincipal WRITE SetNomecontadorprincipal)
    Q_PROPERTY(QString Crcprincipal READ GetCrcprincipal WRITE SetCrcprincipal)
    Q_PROPERTY(QString Geraarqecf READ GetGeraarqecf WRITE SetGeraarqecf)
    Q_PROPERTY(QString Caminhotxtecf READ GetCaminhotxtecf WRITE SetCaminhotxtecf)
    Q_PROPERTY(QString Numero READ GetNumero WRITE SetNumero)
    Q_PROPERTY(QString Complemento READ GetComplemento WRITE SetComplemento)
    Q_PROPERTY(QString Codcnae READ GetCodcnae WRITE SetCodcnae)
    Q_PROPERTY(QString Logofilial READ GetLogofilial WRITE SetLogofilial)
    Q_PROPERTY(QString Seriefiliaisservico READ GetSeriefiliaisservico WRITE SetSeriefiliaisservico)
    Q_PROPERTY(QString Cfopnotaseried READ GetCfopnotaseried WRITE SetCfopnotaseried)
    Q_PROPERTY(QString Sigla READ GetSigla WRITE SetSigla)
    Q_PROPERTY(int Codcaps READ GetCodcaps WRITE SetCodcaps)
    Q_PROPERTY(QString Fax READ GetFax WRITE SetFax)
    Q_PROPERTY(QString Cpfcontador READ GetCpfcontador WRITE SetCpfcontador)
    Q_PROPERTY(QString Cnpjcontador READ GetCnpjcontador WRITE SetCnpjcontador)
    Q_PROPERTY(QString Cepcontador READ GetCepcontador WRITE SetCepcontador)
    Q_PROPERTY(QString Enderecocontador READ GetEnderecocontador WRITE SetEnderecocontador)
    Q_PROPERTY(QString Numendcontador READ GetNumendcontador WRITE SetNumendcontador)
    Q_PROPERTY(QString Complendcontador READ GetComplendcontador WRITE SetComplendcontador)
    Q_PROPERTY(QString Bairrocontador READ GetBairrocontador WRITE SetBairrocontador)
    Q_PROPERTY(QString Fonecontador READ GetFonecontador WRITE SetFonecontador)
    Q_PROPERTY(QString Faxcontador READ GetFaxcontador WRITE SetFaxcontador)
    Q_PROPERTY(QString Emailcontador READ GetEmailcontador WRITE SetEmailcontador)
    Q_PROPERTY(QString Codcidadecontador READ GetCodcidadecontador WRITE SetCodcidadecontador)
    Q_PROPERTY(QString Cod_filial_java READ GetCod_filial_java WRITE SetCod_filial_java)
    Q_PROPERTY(int Contaredutesouraria READ GetContaredutesouraria WRITE SetContaredutesouraria)
    Q_PROPERTY(QString Regimetributario READ GetRegimetributario WRITE SetRegimetributario)
    Q_PROPERTY(int Formaapuracaolpresumido READ GetFormaapuracaolpresumido WRITE SetFormaapuracaolpresumido)
    Q_PROPERTY(QDateTime Version READ GetVersion WRITE SetVersion)
    Q_PROPERTY(int Idfilialjava READ GetIdfilialjava WRITE SetIdfilialjava)
    Q_PROPERTY(QString CadEspInss_Cei READ GetCadEspInss_Cei WRITE SetCadEspInss_Cei)
    Q_PROPERTY(int TransitoJulgado READ GetTransitoJulgado WRITE SetTransitoJulgado)
    Q_PROPERTY(int OrigemProcessoC111 READ GetOrigemProcessoC111 WRITE SetOrigemProcessoC111)
    Q_PROPERTY(QString IdentificacaoProcessoC111 READ GetIdentificacaoProcessoC111 WRITE SetIdentificacaoProcessoC111)
    Q_PROPERTY(int CodVertical READ GetCodVertical WRITE SetCodVertical)
    Q_PROPERTY(int GeraRetencaoISS READ GetGeraRetencaoISS WRITE SetGeraRetencaoISS)
    Q_PROPERTY(QString CST_Padrao_SN READ GetCST_Padrao_SN WRITE SetCST_Padrao_SN)
    Q_PROPERTY(QString CSOSN_Padrao_SN READ GetCSOSN_Padrao_SN WRITE SetCSOSN_Padrao_SN)
    Q_PROPERTY(int UtilizamovantaCheckout READ GetUtilizamovantaCheckout WRITE SetUtilizamovantaCheckout)
    Q_PROPERTY(int UtilizavaECF READ GetUtilizavaECF WRITE SetUtilizavaECF)
    Q_PROPERTY(int Excesso_Sublimite_Rec_Bruta READ GetExcesso_Sublimite_Rec_Bruta WRITE SetExcesso_Sublimite_Rec_Bruta)
    Q_PROPERTY(int Empresa_Emissao_Fiscal_CAPS READ GetEmpresa_Emissao_Fiscal_CAPS WRITE SetEmpresa_Emissao_Fiscal_CAPS)
    Q_PROPERTY(QString Client_Id_CAPS READ GetClient_Id_CAPS WRITE SetClient_Id_CAPS)
    Q_PROPERTY(int Caracteristica_Tributaria READ GetCaracteristica_Tributaria WRITE SetCaracteristica_Tributaria)
    Q_PROPERTY(QString SenhaISSDigital READ GetSenhaISSDigital WRITE SetSenhaISSDigital)
    Q_PROPERTY(QString FraseISSDigital READ GetFraseISSDigital WRITE SetFraseISSDigital)
    Q_PROPERTY(int ICMSIncideSobreDIFAL READ GetICMSIncideSobreDIFAL WRITE SetICMSIncideSobreDIFAL)
    Q_PROPERTY(QString Logo_Principal READ GetLogo_Principal WRITE SetLogo_Principal)
    Q_PROPERTY(QString Token_AutoCenter READ GetToken_AutoCenter WRITE SetToken_AutoCenter)
    Q_PROPERTY(int INDEXIGIBILIDADEISS READ GetINDEXIGIBILIDADEISS WRITE SetINDEXIGIBILIDADEISS)
    Q_PROPERTY(int INDINCENTIVOFISCAL READ GetINDINCENTIVOFISCAL WRITE SetINDINCENTIVOFISCAL)
    Q_PROPERTY(QDateTime EnvXML_Data_Ult_Disparo READ GetEnvXML_Data_Ult_Disparo WRITE SetEnvXML_Data_Ult_Disparo)
    Q_PROPERTY(QString EnvXML_Usuario_Disparo READ GetEnvXML_Usuario_Disparo WRITE SetEnvXML_Usuario_Disparo)
    Q_PROPERTY(QString EnvXML_EmProcessamento READ GetEnvXML_EmProcessamento WRITE SetEnvXML_EmProcessamento)
    Q_PROPERTY(QString UsuarioSmartTEF READ GetUsuarioSmartTEF WRITE SetUsuarioSmartTEF)
    Q_PROPERTY(QString SenhaSmartTEF READ GetSenhaSmartTEF WRITE SetSenhaSmartTEF)
    Q_PROPERTY(QString ChaveSmartTEF READ GetChaveSmartTEF WRITE SetChaveSmartTEF)
public:
    // The constructor's initializer list names just the two objects; numbers start from the values
    // in the member declarations, texts and dates from their own default constructors. As both
    // objects exist from the start, a null from GetCidade() or GetUF() means that null was set
    // there, not that the branch is new.
    TFiliais();
    // The city and state are held by unique_ptr, so a member-by-member copy is impossible in any
    // case. Pass a branch by reference or pointer, or hand it over in a unique_ptr. To duplicate
    // one, build a new object and set its fields, with a city and state of its own.
    TFiliais(const TFiliais&) = delete;
    // With the copy operations and the destructor declared, the compiler supplies no move
    // operations either: std::move on a branch still picks the deleted copy and does not compile.
    // The object therefore keeps one address for life, and pointers to it stay good until it is
    // destroyed.
    TFiliais& operator=(const TFiliais&) = delete;
    // Frees the city and state with the branch. Pointers taken from GetCidade() or GetUF() end
    // here too, so take out the values needed later beforehand.
    ~TFiliais();

    // The branch's city and state; nullptr when the database has no such row.
    TCidades* GetCidade() const { return cidade_.get(); }
    // Takes ownership and destroys the city held before, so a pointer got earlier from GetCidade()
    // dangles after this call. Null is accepted and leaves the branch without a city. Codcidade is
    // not updated: to move a branch to another city call SetCodcidade as well, or the code and the
    // object describe different cities.
    void SetCidade(std::unique_ptr<TCidades> Valor) { cidade_ = std::move(Valor); }
    // Although const, this gives a pointer to a modifiable state: the constness of the branch
    // covers the pointer, not the object behind it, so a change made through it is seen by all who
    // share the branch. Check for null before use, and do not delete the result.
    TEstados* GetUF() const { return uf_.get(); }
    // Works as SetCidade does, with Estado as the code to keep in step. For example, after
    // SetEstado("SP") alone on a branch read with "PR", GetEstado() gives "SP" while GetUF() still
    // points to the object for PR, until this is called with the new one.
    void SetUF(std::unique_ptr<TEstados> Valor) { uf_ = std::move(Valor); }

    // The text and date getters return a reference into the branch, not a copy. A reference kept
    // from here reads the new code after SetCodempresa, and it ends with the branch. Store the
    // result in a QString to keep the value; that is cheap, as QString shares its data until one
    // side is modified.
    const QString& GetCodempresa() const { return codempresa_; }
    // The key is text: "01" and "1" are different codes, and passing it through an int would lose
    // the leading zero. Nothing is trimmed here, so a code padded with blanks stays padded and
    // does not equal the bare one.
    void SetCodempresa(const QString& Valor) { codempresa_ = Valor; }
    const QString& GetNomeempresa() const { return nomeempresa_; }
    void SetNomeempresa(const QString& Valor) { nomeempresa_ = Valor; }
    const QString& GetCgc() const { return cgc_; }
    // Kept exactly as given, with or without punctuation. Bring two values to one form before
    // comparing them, or the same number written in two ways counts as different.
    void SetCgc(const QString& Valor) { cgc_ = Valor; }
    const QString& GetInscest() const { return inscest_; }
    void SetInscest(const QString& Valor) { inscest_ = Valor; }
    const QString& GetEndereco() const { return endereco_; }
    void SetEndereco(const QString& Valor) { endereco_ = Valor; }
    const QString& GetBairro() const { return bairro_; }
    void SetBairro(const QString& Valor) { bairro_ = Valor; }
    const QString& GetEstado() const { return estado_; }
    void SetEstado(const QString& Valor) { estado_ = Valor; }
    const QString& GetCep() const { return cep_; }
    void SetCep(const QString& Valor) { cep_ = Valor; }
    const QString& GetCodcidade() const { return codcidade_; }
    void SetCodcidade(const QString& Valor) { codcidade_ = Valor; }
    const QString& GetRazaosocial() const { return razaosocial_; }
    void SetRazaosocial(const QString& Valor) { razaosocial_ = Valor; }
    const QString& GetTelefone() const { return telefone_; }
    void SetTelefone(const QString& Valor) { telefone_ = Valor; }
    const QString& GetMascaractb() const { return mascaractb_; }
    void SetMascaractb(const QString& Valor) { mascaractb_ = Valor; }
    // A branch that never had this date set returns a null QDateTime: isValid() is false and
    // toString() gives an empty text, so test it before using it as a limit.
    const QDateTime& GetAbertoinicio() const { return abertoinicio_; }
    void SetAbertoinicio(const QDateTime& Valor) { abertoinicio_ = Valor; }
    const QDateTime& GetAbertofim() const { return abertofim_; }
    // The start and the end are set separately and neither setter looks at the other, so a start
    // later than the end is stored as it is. The value also carries a time of day: an end of 31
    // January 00:00 is already past at 10:30 on that day. Compare the date() parts when whole days
    // are meant.
    void SetAbertofim(const QDateTime& Valor) { abertofim_ = Valor; }
    const QDateTime& GetLancinicio() const { return lancinicio_; }
    // A period of its own with Lancfim: setting it neither moves nor limits Abertoinicio and
    // Abertofim.
    void SetLancinicio(const QDateTime& Valor) { lancinicio_ = Valor; }
    const QDateTime& GetLancfim() const { return lancfim_; }
    void SetLancfim(const QDateTime& Valor) { lancfim_ = Valor; }
    const QString& GetNumeroap() const { return numeroap_; }
    void SetNumeroap(const QString& Valor) { numeroap_ = Valor; }
    const QString& GetDemonstraresucxa() const { return demonstraresucxa_; }
    // Held as text, not as a bool, so an unset value is the empty text and the caller's test
    // decides which side it falls on. For instance, a test for equal to "S" takes empty as no,
    // while a test for different from "N" takes it as yes.
    void SetDemonstraresucxa(const QString& Valor) { demonstraresucxa_ = Valor; }
    const QString& GetSeriefiliais() const { return seriefiliais_; }
    void SetSeriefiliais(const QString& Valor) { seriefiliais_ = Valor; }
    const QDateTime& GetAbertoinifisc() const { return abertoinifisc_; }
    // This pair with Abertofimfisc also stands alone. To clear a date, assign QDateTime(), which
    // puts back the null value of a new branch.
    void SetAbertoinifisc(const QDateTime& Valor) { abertoinifisc_ = Valor; }
    const QDateTime& GetAbertofimfisc() const { return abertofimfisc_; }
    void SetAbertofimfisc(const QDateTime& Valor) { abertofimfisc_ = Valor; }
    const QString& GetEmail() const { return email_; }
    void SetEmail(const QString& Valor) { email_ = Valor; }
    const QString& GetSeriesintegra() const { return seriesintegra_; }
    void SetSeriesintegra(const QString& Valor) { seriesintegra_ = Valor; }
    const QString& GetUsaripi() const { return usaripi_; }
    void SetUsaripi(const QString& Valor) { usaripi_ = Valor; }
    const QString& GetEspecienf() const { return especienf_; }
    void SetEspecienf(const QString& Valor) { especienf_ = Valor; }
    const QString& GetSeriesintegrad() const { return seriesintegrad_; }
    void SetSeriesintegrad(const QString& Valor) { seriesintegrad_ = Valor; }
    const QString& GetRegistrojunta() const { return registrojunta_; }
    void SetRegistrojunta(const QString& Valor) { registrojunta_ = Valor; }
    int GetOrdemlivroent() const { return ordemlivroent_; }
    // Nothing here raises the order numbers or refuses zero, a negative or a repeated one. A
    // caller that wants the next number reads the current one, adds one and sets it back: from the
    // starting 0, the first such step gives 1.
    void SetOrdemlivroent(int Valor) { ordemlivroent_ = Valor; }
    int GetOrdemlivrosaida() const { return ordemlivrosaida_; }
    void SetOrdemlivrosaida(int Valor) { ordemlivrosaida_ = Valor; }
    int GetOrdemlivroregicms() const { return ordemlivroregicms_; }
    void SetOrdemlivroregicms(int Valor) { ordemlivroregicms_ = Valor; }
    int GetOrdemdiario() const { return ordemdiario_; }
    void SetOrdemdiario(int Valor) { ordemdiario_ = Valor; }
    int GetOrdemrazao() const { return ordemrazao_; }
    void SetOrdemrazao(int Valor) { ordemrazao_ = Valor; }
    const QString& GetContador() const { return contador_; }
    void SetContador(const QString& Valor) { contador_ = Valor; }
    const QString& GetCrc() const { return crc_; }
    void SetCrc(const QString& Valor) { crc_ = Valor; }
    const QString& GetInscmunicipal() const { return inscmunicipal_; }
    void SetInscmunicipal(const QString& Valor) { inscmunicipal_ = Valor; }
    int GetOrdemlivroentserv() const { return ordemlivroentserv_; }
    // Separate from Ordemlivroent; setting one leaves the other as it was.
    void SetOrdemlivroentserv(int Valor) { ordemlivroentserv_ = Valor; }
    const QString& GetObservacaonf() const { return observacaonf_; }
    void SetObservacaonf(const QString& Valor) { observacaonf_ = Valor; }
    const QString& GetDadosadicnf() const { return dadosadicnf_; }
    void SetDadosadicnf(const QString& Valor) { dadosadicnf_ = Valor; }
    const QString& GetFilialativa() const { return filialativa_; }
    void SetFilialativa(const QString& Valor) { filialativa_ = Valor; }
    const QString& GetNire() const { return nire_; }
    void SetNire(const QString& Valor) { nire_ = Valor; }
    const QString& GetSocioprincipal() const { return socioprincipal_; }
    void SetSocioprincipal(const QString& Valor) { socioprincipal_ = Valor; }
    const QString& GetCpfprincipal() const { return cpfprincipal_; }
    void SetCpfprincipal(const QString& Valor) { cpfprincipal_ = Valor; }
    const QString& GetNomecontadorprincipal() const { return nomecontadorprincipal_; }
    // Stored apart from Contador, as Crcprincipal is from Crc. Setting one pair leaves the other
    // alone, so a change that concerns both takes four calls.
    void SetNomecontadorprincipal(const QString& Valor) { nomecontadorprincipal_ = Valor; }
    const QString& GetCrcprincipal() const { return crcprincipal_; }
    void SetCrcprincipal(const QString& Valor) { crcprincipal_ = Valor; }
    const QString& GetGeraarqecf() const { return geraarqecf_; }
    void SetGeraarqecf(const QString& Valor) { geraarqecf_ = Valor; }
    const QString& GetCaminhotxtecf() const { return caminhotxtecf_; }
    void SetCaminhotxtecf(const QString& Valor) { caminhotxtecf_ = Valor; }
    const QString& GetNumero() const { return numero_; }
    // Being text, it keeps a value such as "12A" whole, and an empty value can be told from "0".
    void SetNumero(const QString& Valor) { numero_ = Valor; }
    const QString& GetComplemento() const { return complemento_; }
    void SetComplemento(const QString& Valor) { complemento_ = Valor; }
    const QString& GetCodcnae() const { return codcnae_; }
    void SetCodcnae(const QString& Valor) { codcnae_ = Valor; }
    const QString& GetLogofilial() const { return logofilial_; }
    void SetLogofilial(const QString& Valor) { logofilial_ = Valor; }
    const QString& GetSeriefiliaisservico() const { return seriefiliaisservico_; }
    void SetSeriefiliaisservico(const QString& Valor) { seriefiliaisservico_ = Valor; }
    const QString& GetCfopnotaseried() const { return cfopnotaseried_; }
    void SetCfopnotaseried(const QString& Valor) { cfopnotaseried_ = Valor; }
    const QString& GetSigla() const { return sigla_; }
    void SetSigla(const QString& Valor) { sigla_ = Valor; }
    int GetCodcaps() const { return codcaps_; }
    // 0 is both the starting value and a value a caller may set, so reading 0 does not tell
    // whether the field was ever filled.
    void SetCodcaps(int Valor) { codcaps_ = Valor; }
    const QString& GetFax() const { return fax_; }
    void SetFax(const QString& Valor) { fax_ = Valor; }
    const QString& GetCpfcontador() const { return cpfcontador_; }
    void SetCpfcontador(const QString& Valor) { cpfcontador_ = Valor; }
    const QString& GetCnpjcontador() const { return cnpjcontador_; }
    void SetCnpjcontador(const QString& Valor) { cnpjcontador_ = Valor; }
    const QString& GetCepcontador() const { return cepcontador_; }
    void SetCepcontador(const QString& Valor) { cepcontador_ = Valor; }
    const QString& GetEnderecocontador() const { return enderecocontador_; }
    void SetEnderecocontador(const QString& Valor) { enderecocontador_ = Valor; }
    const QString& GetNumendcontador() const { return numendcontador_; }
    void SetNumendcontador(const QString& Valor) { numendcontador_ = Valor; }
    const QString& GetComplendcontador() const { return complendcontador_; }
    void SetComplendcontador(const QString& Valor) { complendcontador_ = Valor; }
    const QString& GetBairrocontador() const { return bairrocontador_; }
    void SetBairrocontador(const QString& Valor) { bairrocontador_ = Valor; }
    const QString& GetFonecontador() const { return fonecontador_; }
    void SetFonecontador(const QString& Valor) { fonecontador_ = Valor; }
    const QString& GetFaxcontador() const { return faxcontador_; }
    void SetFaxcontador(const QString& Valor) { faxcontador_ = Valor; }
    const QString& GetEmailcontador() const { return emailcontador_; }
    void SetEmailcontador(const QString& Valor) { emailcontador_ = Valor; }
    const QString& GetCodcidadecontador() const { return codcidadecontador_; }
    // A bare code: unlike Codcidade, it has no object beside it, and GetCidade() belongs to the
    // branch's own city. A caller that needs the row behind this code must look it up.
    void SetCodcidadecontador(const QString& Valor) { codcidadecontador_ = Valor; }
    const QString& GetCod_filial_java() const { return cod_filial_java_; }
    void SetCod_filial_java(const QString& Valor) { cod_filial_java_ = Valor; }
    int GetContaredutesouraria() const { return contaredutesouraria_; }
    void SetContaredutesouraria(int Valor) { contaredutesouraria_ = Valor; }
    const QString& GetRegimetributario() const { return regimetributario_; }
    void SetRegimetributario(const QString& Valor) { regimetributario_ = Valor; }
    int GetFormaapuracaolpresumido() const { return formaapuracaolpresumido_; }
    void SetFormaapuracaolpresumido(int Valor) { formaapuracaolpresumido_ = Valor; }
    const QDateTime& GetVersion() const { return version_; }
    // Nothing in the class stamps this value. The other setters leave it as it was, so code that
    // relies on it must set it.
    void SetVersion(const QDateTime& Valor) { version_ = Valor; }
    int GetIdfilialjava() const { return idfilialjava_; }
    // Not derived from the text Cod_filial_java, nor the other way round; set both where both are
    // used.
    void SetIdfilialjava(int Valor) { idfilialjava_ = Valor; }
    const QString& GetCadEspInss_Cei() const { return cadEspInss_Cei_; }
    void SetCadEspInss_Cei(const QString& Valor) { cadEspInss_Cei_ = Valor; }
    int GetTransitoJulgado() const { return transitoJulgado_; }
    // An int field accepts any number: storing 5 gives back 5. Compare with the exact value meant,
    // since a plain truth test would take 5 and 1 alike.
    void SetTransitoJulgado(int Valor) { transitoJulgado_ = Valor; }
    int GetOrigemProcessoC111() const { return origemProcessoC111_; }
    void SetOrigemProcessoC111(int Valor) { origemProcessoC111_ = Valor; }
    const QString& GetIdentificacaoProcessoC111() const { return identificacaoProcessoC111_; }
    void SetIdentificacaoProcessoC111(const QString& Valor) { identificacaoProcessoC111_ = Valor; }
    int GetCodVertical() const { return codVertical_; }
    void SetCodVertical(int Valor) { codVertical_ = Valor; }
    int GetGeraRetencaoISS() const { return geraRetencaoISS_; }
    void SetGeraRetencaoISS(int Valor) { geraRetencaoISS_ = Valor; }
    const QString& GetCST_Padrao_SN() const { return cST_Padrao_SN_; }
    // Text keeps leading zeros, so "00" stays distinct from "0". Setting it does not clear
    // CSOSN_Padrao_SN, and both can be filled at once.
    void SetCST_Padrao_SN(const QString& Valor) { cST_Padrao_SN_ = Valor; }
    const QString& GetCSOSN_Padrao_SN() const { return cSOSN_Padrao_SN_; }
    void SetCSOSN_Padrao_SN(const QString& Valor) { cSOSN_Padrao_SN_ = Valor; }
    int GetUtilizamovantaCheckout() const { return utilizamovantaCheckout_; }
    void SetUtilizamovantaCheckout(int Valor) { utilizamovantaCheckout_ = Valor; }
    int GetUtilizavaECF() const { return utilizavaECF_; }
    void SetUtilizavaECF(int Valor) { utilizavaECF_ = Valor; }
    int GetExcesso_Sublimite_Rec_Bruta() const { return excesso_Sublimite_Rec_Bruta_; }
    void SetExcesso_Sublimite_Rec_Bruta(int Valor) { excesso_Sublimite_Rec_Bruta_ = Valor; }
    int GetEmpresa_Emissao_Fiscal_CAPS() const { return empresa_Emissao_Fiscal_CAPS_; }
    void SetEmpresa_Emissao_Fiscal_CAPS(int Valor) { empresa_Emissao_Fiscal_CAPS_ = Valor; }
    const QString& GetClient_Id_CAPS() const { return client_Id_CAPS_; }
    void SetClient_Id_CAPS(const QString& Valor) { client_Id_CAPS_ = Valor; }
    int GetCaracteristica_Tributaria() const { return caracteristica_Tributaria_; }
    void SetCaracteristica_Tributaria(int Valor) { caracteristica_Tributaria_ = Valor; }
    const QString& GetSenhaISSDigital() const { return senhaISSDigital_; }
    void SetSenhaISSDigital(const QString& Valor) { senhaISSDigital_ = Valor; }
    const QString& GetFraseISSDigital() const { return fraseISSDigital_; }
    void SetFraseISSDigital(const QString& Valor) { fraseISSDigital_ = Valor; }
    int GetICMSIncideSobreDIFAL() const { return iCMSIncideSobreDIFAL_; }
    void SetICMSIncideSobreDIFAL(int Valor) { iCMSIncideSobreDIFAL_ = Valor; }
    const QString& GetLogo_Principal() const { return logo_Principal_; }
    // Independent of Logofilial, with no fallback between the two here; a caller that wants one
    // must test for an empty text itself.
    void SetLogo_Principal(const QString& Valor) { logo_Principal_ = Valor; }
    const QString& GetToken_AutoCenter() const { return token_AutoCenter_; }
    void SetToken_AutoCenter(const QString& Valor) { token_AutoCenter_ = Valor; }
    int GetINDEXIGIBILIDADEISS() const { return iNDEXIGIBILIDADEISS_; }
    void SetINDEXIGIBILIDADEISS(int Valor) { iNDEXIGIBILIDADEISS_ = Valor; }
    int GetINDINCENTIVOFISCAL() const { return iNDINCENTIVOFISCAL_; }
    void SetINDINCENTIVOFISCAL(int Valor) { iNDINCENTIVOFISCAL_ = Valor; }
    const QDateTime& GetEnvXML_Data_Ult_Disparo() const { return envXML_Data_Ult_Disparo_; }
    void SetEnvXML_Data_Ult_Disparo(const QDateTime& Valor) { envXML_Data_Ult_Disparo_ = Valor; }
    const QString& GetEnvXML_Usuario_Disparo() const { return envXML_Usuario_Disparo_; }
    void SetEnvXML_Usuario_Disparo(const QString& Valor) { envXML_Usuario_Disparo_ = Valor; }
    const QString& GetEnvXML_EmProcessamento() const { return envXML_EmProcessamento_; }
    // Changes this object alone: another TFiliais for the same row keeps the text it has until it
    // is set or read again.
    void SetEnvXML_EmProcessamento(const QString& Valor) { envXML_EmProcessamento_ = Valor; }
    const QString& GetUsuarioSmartTEF() const { return usuarioSmartTEF_; }
    // The three SmartTEF texts are set one by one. Replace them together when they change, as
    // between the calls the branch mixes old and new values.
    void SetUsuarioSmartTEF(const QString& Valor) { usuarioSmartTEF_ = Valor; }
    const QString& GetSenhaSmartTEF() const { return senhaSmartTEF_; }
    void SetSenhaSmartTEF(const QString& Valor) { senhaSmartTEF_ = Valor; }
    const QString& GetChaveSmartTEF() const { return chaveSmartTEF_; }
    void SetChaveSmartTEF(const QString& Valor) { chaveSmartTEF_ = Valor; }

private:
    // Declared before uf_, so it is built first and destroyed last. If building the state throws,
    // the unique_ptr releases the city already made.
    std::unique_ptr<TCidades> cidade_;
    std::unique_ptr<TEstados> uf_;
    // No field from here on is initialised from another, so their order has no effect on
    // construction. It follows the property list, which makes a missing entry easy to spot when
    // the two are compared.
    QString codempresa_;
    QString nomeempresa_;
    QString cgc_;
    QString inscest_;
    QString endereco_;
    QString bairro_;
    QString estado_;
    QString cep_;
    QString codcidade_;
    QString razaosocial_;
    QString telefone_;
    QString mascaractb_;
    QDateTime abertoinicio_;
    QDateTime abertofim_;
    QDateTime lancinicio_;
    QDateTime lancfim_;
    QString numeroap_;
    QString demonstraresucxa_;
    QString seriefiliais_;
    QDateTime abertoinifisc_;
    QDateTime abertofimfisc_;
    QString email_;
    QString seriesintegra_;
    QString usaripi_;
    QString especienf_;
    QString seriesintegrad_;
    QString registrojunta_;
    // The initializer is needed on each int: unlike QString and QDateTime, an int has no default
    // of its own, and without one a new branch would hold an indeterminate number.
    int ordemlivroent_ = 0;
    int ordemlivrosaida_ = 0;
    int ordemlivroregicms_ = 0;
    int ordemdiario_ = 0;
    int ordemrazao_ = 0;
    QString contador_;
    QString crc_;
    QString inscmunicipal_;
    int ordemlivroentserv_ = 0;
    QString observacaonf_;
    QString dadosadicnf_;
    QString filialativa_;
    QString nire_;
    QString socioprincipal_;
    QString cpfprincipal_;
    QString nomecontadorprincipal_;
    QString crcprincipal_;
    QString geraarqecf_;
    QString caminhotxtecf_;
    QString numero_;
    QString complemento_;
    QString codcnae_;
    QString logofilial_;
    QString seriefiliaisservico_;
    QString cfopnotaseried_;
    QString sigla_;
    int codcaps_ = 0;
    QString fax_;
    QString cpfcontador_;
    QString cnpjcontador_;
    QString cepcontador_;
    QString enderecocontador_;
    QString numendcontador_;
    QString complendcontador_;
    QString bairrocontador_;
    QString fonecontador_;
    QString faxcontador_;
    QString emailcontador_;
    QString codcidadecontador_;
    QString cod_filial_java_;
    int contaredutesouraria_ = 0;
    QString regimetributario_;
    int formaapuracaolpresumido_ = 0;
    QDateTime version_;
    int idfilialjava_ = 0;
    QString cadEspInss_Cei_;
    int transitoJulgado_ = 0;
    int origemProcessoC111_ = 0;
    QString identificacaoProcessoC111_;
    int codVertical_ = 0;
    int geraRetencaoISS_ = 0;
    QString cST_Padrao_SN_;
    QString cSOSN_Padrao_SN_;
    int utilizamovantaCheckout_ = 0;
    int utilizavaECF_ = 0;
    int excesso_Sublimite_Rec_Bruta_ = 0;
    int empresa_Emissao_Fiscal_CAPS_ = 0;
    QString client_Id_CAPS_;
    // The one number that does not start at 0, so a test for zero misses a branch whose value was
    // never set. The class itself treats 99 as an ordinary value: setting 99 leaves the same state
    // as never calling the setter.
    int caracteristica_Tributaria_ = 99;
    QString senhaISSDigital_;
    QString fraseISSDigital_;
    // The odd spelling follows the pattern of the other fields: the property name with its first
    // letter in lower case and an underscore at the end. A new property needs four entries that
    // agree in name and type: the Q_PROPERTY line, the getter, the setter and the field.
    int iCMSIncideSobreDIFAL_ = 0;
    QString logo_Principal_;
    QString token_AutoCenter_;
    int iNDEXIGIBILIDADEISS_ = 0;
    int iNDINCENTIVOFISCAL_ = 0;
    QDateTime envXML_Data_Ult_Disparo_;
    QString envXML_Usuario_Disparo_;
    QString envXML_EmProcessamento_;
    QString usuarioSmartTEF_;
    QString senhaSmartTEF_;
    QString chaveSmartTEF_;
};

// The branches a lookup returned, in its order; the list owns them.
class TColFiliais {
public:
    // Items are numbered from 0: with Count() at 2, 0 and 1 are valid and 2 makes at() throw
    // std::out_of_range. A negative index is caught in the same way, since the cast turns -1 into
    // the largest size_t value. On an empty list every index throws, so check Count() before
    // asking for the first branch. The pointer remains the list's and must not be deleted.
    TFiliais* GetItem(int Indice) const { return itens_.at(static_cast<size_t>(Indice)).get(); }
    // The caller's unique_ptr is null afterwards. The branch goes to the end, so the order of the
    // calls is the order of the list. Neither null nor a repeated code is refused: a null is
    // counted, and GetItem later returns it. Pointers handed out before stay good, as growth of
    // the vector moves the unique_ptr elements and not the branches.
    void Adiciona(std::unique_ptr<TFiliais> Filial) { itens_.push_back(std::move(Filial)); }
    // An int matches GetItem's parameter, so a loop needs no cast. On an empty list Count() - 1 is
    // -1, and a loop up to it does not run, where an unsigned size would wrap round to a huge
    // number.
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    // Holds pointers because TFiliais can be neither copied nor moved, which a vector of plain
    // branches would need in order to grow. The list itself can be moved but not copied, and after
    // a move the branches keep their addresses under the new owner.
    std::vector<std::unique_ptr<TFiliais>> itens_;
};
